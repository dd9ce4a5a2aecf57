// The ways into a level and out of it, by the buttons that a player takes.

#include "drive/BoardPlayer.h"
#include "drive/Command.h"
#include "drive/Finder.h"
#include "events/chests/ChestManager.h"
#include "home/menu/MainMenuUI.h"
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

DRIVE_COMMAND(home) {
    if (CurrentLevel().gameWon) {
        game.Run({"until WinPanel.homeButton", "tap WinPanel.homeButton"});
    } else if (CurrentLevel().currentLevelState == Level::INLEVEL) {
        if (!ShownOverlay()) game.Run("tap InGameUI.quitButton");
        game.Run({"until giveUpButton", "wait 0.4", "tap giveUpButton"});
    }
    // What is left of the lose popup and the retry popup leads home by its close buttons.
    for (int tries = 0; !MainMenuUI::Instance(); ++tries) {
        if (tries == 60) throw Failure("the level does not lead home");
        game.Wait(0.5);
        if (CanTap(FindNode("closeButton")) && !MainMenuUI::Instance()) game.Run("tap closeButton");
    }
    game.Run("gone Panel_GameLoading");
    game.WaitUntil("the rewards",
                   [] { return MainMenuUI::Instance()->IsIdle() || ShownOverlay() || FindNode("dialogueSkipBtn"); });
}

}  // namespace nelka::drive
