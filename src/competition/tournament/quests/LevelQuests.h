#pragma once

#include "play/powerups/Powerups.h"

namespace nelka {

class Owner;

/// Starts the quest counts of a new level, and feeds them with its tiles and boosters for as long as `level` lives.
void CountTowardsQuests(const Owner& level);
/// The player has used a power-up's button.
void CountTowardsQuests(Powerups powerup);

}  // namespace nelka
