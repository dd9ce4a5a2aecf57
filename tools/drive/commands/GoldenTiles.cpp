#include "core/startup/GameInitializer.h"
#include "drive/Command.h"

namespace nelka::drive {

/// The bot does not play for golden tiles, so how many it wins is chance.
DRIVE_COMMAND(golden_tiles) {
    game.RequireRunning();
    GameInitializer::Instance().earnedGoldenTiles.Set(words.Integer());
}

}  // namespace nelka::drive
