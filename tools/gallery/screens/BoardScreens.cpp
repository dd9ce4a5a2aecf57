#include "core/EventBroker.h"
#include "drive/BoardPlayer.h"
#include "gallery/Gallery.h"
#include "play/level/LevelInfo.h"
#include "play/scene/GameManager.h"

namespace nelka {

GALLERY_FROM_SCRATCH(Board) {
    game.Run({"player 49", "start", "enter_level", "take 5"});
}

GALLERY_FROM_SCRATCH(BoardFirstLevel) {
    game.Run({"player 0", "start", "enter_level", "wait 1"});
}

GALLERY_FROM_SCRATCH(BoardWithBoosters) {
    game.Run({"player 5", "start", "enter_level kite spring slot", "wait 1"});
}

GALLERY(BoardAgainstTheClock) {
    game.Run("enter_level");
    drive::CurrentLevel().LoadDailyPuzzle(LevelInfo::BuiltIn(73), 150, {}, "۲۰ دی", "backgrounds/bg_12");
    EventBroker::CallOnChangeState();
    game.Run("take 3");
}

}  // namespace nelka
