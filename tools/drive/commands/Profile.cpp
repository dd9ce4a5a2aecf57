#include "drive/Command.h"
#include "server/save/PimloSave.h"
#include "social/profile/ProfileManager.h"

namespace nelka::drive {

// Whoever has come this far has been asked for a name.
PLAYER_SETUP(Profile) {
    PimloSave::Save("PLAYER-HAS-SIGNEDIN-LEADERBOARD", levelIndex + 1 >= ProfileManager::ProfileUnlockAtLevel);
}

}  // namespace nelka::drive
