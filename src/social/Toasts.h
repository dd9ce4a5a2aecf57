#pragma once

#include <QString>

namespace nelka {

/// Shows a short message over whatever is open.
void ShowShortMessage(const QString& message);
/// What the social screens say when a request has failed.
void ShowConnectionFailure();

}  // namespace nelka
