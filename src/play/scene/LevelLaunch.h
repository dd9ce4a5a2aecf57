#pragma once

#include <QDateTime>
#include <optional>

namespace nelka {

/// Loads the game scene behind the curtain and starts the level of the stored index in it. It asks for no heart.
void LaunchLevel();
/// The same, and it completes the tutorial's step that asks for a level.
void LaunchLevelFromMenu();
/// False once the last level has been won.
bool HasNextLevel();

void LaunchDailyPuzzle(const QDateTime& date);
/// The day of the daily puzzle that is on the board, if one is.
std::optional<QDateTime> RunningPuzzleDate();

/// Loads the main menu, which then pays what the level has parked. After a daily puzzle it opens the calendar.
/// It books nothing.
void GoHome();

}  // namespace nelka
