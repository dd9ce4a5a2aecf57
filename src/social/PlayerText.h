#pragma once

#include <QString>

namespace nelka {

/// Makes what another player wrote fit to be shown: one paragraph of at most `maxLength` characters, without direction
/// marks, control characters or towers of accents.
QString PlayerText(const QString& text, int maxLength);

}  // namespace nelka
