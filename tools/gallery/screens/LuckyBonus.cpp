/*
 * Draws the lucky bonus board while tiles are turned, with a stake chosen, and at its prize. Each
 * entry starts a fresh player at a chosen mission.
 */
#include "gallery/Gallery.h"

namespace nelka {
namespace {

// The flow popup is marked as shown beforehand, so luckyBonusButton leads straight to the board.
void OpenAt(drive::Driver& game, int mission) {
    game.Run({"player 40", "set COIN 4000", "set MINIGAME-FLOW-WAS-SHOWN true"});
    game.Run(QString("set LUCKY_BONUS_MISSION %1").arg(mission));
    game.Run({"start", "dismiss", "tap luckyBonusButton", "wait 2"});
}

}  // namespace

GALLERY_FROM_SCRATCH(Panel_LuckyBonus) {
    OpenAt(game, 0);
    game.Run({"tap luckyTile[8]", "wait 0.5", "tap luckyTile[7]", "wait 0.5", "tap luckyTile[4]", "wait 0.5",
              "tap luckyTile[2]"});
}

GALLERY_FROM_SCRATCH(Panel_LuckyBonus_Stake) {
    OpenAt(game, 15);
    game.Run({"tap gainButton", "tap missionCard[17]"});
}

GALLERY_FROM_SCRATCH(Panel_LuckyBonus_Prize) {
    OpenAt(game, 13);
    game.Run({"lucky win"});
}

}  // namespace nelka
