#pragma once

#include "play/powerups/Powerups.h"

namespace nelka {

class Board;

/// Starts the quest counts of a new level, and feeds them with its tiles and boosters.
void CountTowardsQuests(Board& board);
/// The player has used a power-up's button.
void CountTowardsQuests(Powerups powerup);

}  // namespace nelka
