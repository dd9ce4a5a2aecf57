// The way into a level, by the buttons that a player takes.

#include "drive/BoardPlayer.h"
#include "drive/Command.h"
#include "drive/Finder.h"
#include "events/chests/ChestManager.h"
#include "play/scene/GameManager.h"

namespace nelka::drive {

PLAYER_SETUP(Chests) {
    ChestManager().OpenChestsWithLevelNumber(levelIndex + 1);
}

DRIVE_COMMAND(level) {
    game.Run({"until MainMenuUI.playButton", "tap MainMenuUI.playButton", "until PopUp_BubbleStartLevel", "wait 0.4",
              "tap PopUp_BubbleStartLevel.playButton"});
    game.WaitUntil("the game scene", [] { return GameManager::Instance() != nullptr; });
    game.Wait(1);
    if (FindNode("Popup_LimitedPowerup.closeButton")) game.Run("back");
    BoardPlayer(game).AwaitInput();
}

}  // namespace nelka::drive
