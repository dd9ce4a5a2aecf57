#pragma once

#include <map>

#include "engine/Json.h"

namespace nelka {

/// The server's copy of the player's progress. The default is the empty copy of a new account.
struct PlayerProgressData {
    /// The level index plus 1.
    int levelNumber = 0;
    QString authData;
    std::map<QString, Json> savedProgress;
};
NELKA_RECORD(PlayerProgressData, (levelNumber, "level_number"), (authData, "auth_data"),
             (savedProgress, "saved_progress"))

}  // namespace nelka
