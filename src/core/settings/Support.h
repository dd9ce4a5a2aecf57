#pragma once

#include <QString>

/// What a player's mail to the support desk says about their game.
namespace nelka::Support {

QString Report();

/// Opens the support link with the report as its body, or with none if the report cannot be made.
void OpenMail();

}  // namespace nelka::Support
