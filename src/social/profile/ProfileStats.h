#pragma once

#include "engine/Record.h"

namespace nelka {

/// The statistics on a player's profile. Their names are keys of the account's metadata.
enum class ProfileStats {
    first_try_win,
    decorated_objects,
    decorated_rooms,
    daily_puzzle_level_done,
    koi_fish_first_wins,
    leaderboard_records,
    challangeDone,
    heartHelpsMade,
    heartHelpsReceived
};
NELKA_ENUM(ProfileStats, first_try_win, decorated_objects, decorated_rooms, daily_puzzle_level_done,
           koi_fish_first_wins, leaderboard_records, challangeDone, heartHelpsMade, heartHelpsReceived)

/// The other keys of the account's metadata. The server writes the leaderboard wins.
enum class ProfileMetaData {
    none,
    avatarIndex,
    avatarFrame,
    tavopass_state,
    weekly_leaderboard_wins1,
    weekly_leaderboard_wins2,
    weekly_leaderboard_wins3,
    monthly_leaderboard_wins1,
    monthly_leaderboard_wins2,
    monthly_leaderboard_wins3,
    profile_name,
    level_number
};
NELKA_ENUM(ProfileMetaData, none, avatarIndex, avatarFrame, tavopass_state, weekly_leaderboard_wins1,
           weekly_leaderboard_wins2, weekly_leaderboard_wins3, monthly_leaderboard_wins1, monthly_leaderboard_wins2,
           monthly_leaderboard_wins3, profile_name, level_number)

}  // namespace nelka
