#pragma once

#include "play/flow/LevelStats.h"

/// What it costs to lose a normal level, in every feature that keeps a streak.
namespace nelka::LevelLoss {

/// The player has given up in the level. Takes a heart.
void BookGivenUp(int difficultyTileCount);
/// Does nothing unless the player left the app in the middle of a level and never came back to it. Takes a heart.
void BookAbandoned();

/// Failures since the last win: lost levels and paid continues.
int Attempts();
/// Counts one more.
void CountAttempt();
/// From the fifth failure on, tells analytics what became of the free boosters.
void ReportOnLosePro(OnLosePro action);

}  // namespace nelka::LevelLoss
