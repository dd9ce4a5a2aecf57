#pragma once

/// Pays what levels and events have parked in GameInitializer's hand-over counters. Each payment empties its counter
/// in the same frame, so nothing is paid twice or lost, wherever the game is killed.
namespace nelka::PendingRewards {

/// Those of the level, of its chest and of a daily puzzle together.
int LevelCoins();

void PayLevelCoins();
void PayDiamonds();
void PayWinStreakCoins();
void PayInfiniteHearts();
/// Also the coins of race, challenge, leaderboard and pass, which their own screens pay unless they are interrupted.
void PayAll();

}  // namespace nelka::PendingRewards
