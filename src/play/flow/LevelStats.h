#pragma once

#include "engine/Record.h"

// The statistics whose streaks follow won and lost levels.

namespace nelka {

/// Failures since the last win: the first counts lost levels, the second paid continues too.
enum class LevelAttempts { None, LevelTryAttemptsForShopEvent, LevelTryAttemptsForBooster };
NELKA_ENUM(LevelAttempts, None, LevelTryAttemptsForShopEvent, LevelTryAttemptsForBooster)

/// What becomes of a player who keeps failing: the free boosters are declined or taken, the level lost or won.
enum class OnLosePro { Show, Use, Lose, Win };
NELKA_ENUM(OnLosePro, Show, Use, Lose, Win)

enum class WinStreakStats { None, WinsForWinStreak };
NELKA_ENUM(WinStreakStats, None, WinsForWinStreak)

enum class ChallengeStats { None, WinsForChallengeStreak };
NELKA_ENUM(ChallengeStats, None, WinsForChallengeStreak)

/// Its streak is the wins in a row.
inline constexpr const char* gameWonStat = "GameWon";

}  // namespace nelka
