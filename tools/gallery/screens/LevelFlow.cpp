/*
 * Draws the path through a level: the start popups, the announcements of limited powerups, the win
 * panel and its chest, and the warnings on losing or quitting. The helpers bring a player to a
 * chosen level and streak, then play or launch from there. Order matters throughout, because
 * stored values go in before start, while stats and the level's own state are changed on running
 * objects. Waits let popups settle before they are tapped.
 */
#include "core/StatManager.h"
#include "drive/BoardPlayer.h"
#include "drive/Finder.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "gallery/Gallery.h"
#include "play/earlier/LevelWarning.h"
#include "play/earlier/Popup_StartLevel.h"
#include "play/flow/LevelStats.h"
#include "play/powerups/PowerupManager.h"
#include "play/scene/GameManager.h"
#include "play/scene/LevelLaunch.h"
#include "play/start/PopUp_BubbleStartDailypuzzle.h"
#include "play/win/WinPanel.h"

namespace nelka {
namespace {

// PlayerAt(game, 110, 2) runs "player 110", starts the game, clears the menu and then passes 2 to
// bubbleWinStreak. The stat comes last because it goes to a service of the started game.
void PlayerAt(drive::Driver& game, int levelIndex, int bubbleStreak = 0) {
    game.Run(QString("player %1").arg(levelIndex));
    game.Run({"start", "dismiss"});
    ServiceLocator::Find<StatManager>().AddStat("bubbleWinStreak", bubbleStreak);
}

void DoubleRewards() {
    ServiceLocator::Find<MultiplyingRewardManager>().SetUpNewStreakEvent(45);
}

// Wins by playing the board and stops when chestButton exists, leaving the chest for the caller's
// picture. The level index has to be one whose win leads to a chest, or the wait is not met; the
// entries use 49 and 13.
void WinUpToChest(drive::Driver& game, int levelIndex) {
    PlayerAt(game, levelIndex);
    game.Run("level");
    drive::BoardPlayer(game).Win();
    game.Run("until chestButton");
}

// The powerups are made limited before the level is launched, as the popup announces what it finds
// on launch. By default it announces two, Undo and Magnet.
void AnnounceLimitedPowerups(drive::Driver& game, std::vector<Powerups> types = {Powerups::Undo, Powerups::Magnet}) {
    for (const Powerups type : types) ServiceLocator::Find<PowerupManager>().SetLimitedPowerUp(type, 90);
    LaunchLevel();
    game.Run({"until Popup_LimitedPowerup", "wait 1"});
}

}  // namespace

GALLERY_FROM_SCRATCH(PopUp_BubbleStartLevel) {
    PlayerAt(game, 110, 2);
    // The half second between finding KiteButton and tapping it gives the popup time to finish
    // opening.
    game.Run({"tap playButton", "until KiteButton", "wait 0.5", "tap KiteButton"});
}

GALLERY_FROM_SCRATCH(PopUp_BubbleStartLevel_Early) {
    PlayerAt(game, 14);
    game.Run({"tap playButton", "until KiteButton", "wait 0.5", "tap KiteButton"});
}

GALLERY_FROM_SCRATCH(PopUp_BubbleStartLevel_VeryHard) {
    PlayerAt(game, 119, 3);
    // Set before the tap on playButton, so the start popup opens with the event already running.
    DoubleRewards();
    game.Run("tap playButton");
}

GALLERY_FROM_SCRATCH(PopUp_BubbleStreak) {
    PlayerAt(game, 110, 2);
    // The dotted name picks the infoButton inside PopUp_BubbleStartLevel rather than one elsewhere
    // on the screen.
    game.Run({"tap playButton", "wait 0.5", "tap PopUp_BubbleStartLevel.infoButton"});
}

GALLERY(PopUp_BoosterShopping) {
    // The running game is quit first so that the Kite count of 0 is in the store when it starts
    // again; tapping an empty booster then leads to the shop.
    game.Run(
        {"quit", "set PRE-BOOSTER-COUNT-Kite 0", "start", "dismiss", "tap playButton", "wait 0.5", "tap KiteButton"});
}

GALLERY(PopUp_BubbleStartDailypuzzle) {
    OpenOverlay<PopUp_BubbleStartDailypuzzle>().SetUp("۲۰ دی", {});
}

GALLERY_FROM_SCRATCH(WinPanel) {
    PlayerAt(game, 41);
    DoubleRewards();
    game.Run({"level", "play win", "wait 1"});
}

GALLERY_FROM_SCRATCH(WinPanel_Entrance) {
    PlayerAt(game, 1);
    game.Run("level");
    // Ends straight after the win, without the one second wait of WinPanel, so the panel is caught
    // while it is still coming in.
    drive::BoardPlayer(game).Win();
}

GALLERY(WinPanel_DailyPuzzle) {
    game.Run({"tap dailyPuzzleButton", "until PlayButton", "daily_puzzle", "play win", "wait 1"});
}

GALLERY_FROM_SCRATCH(ChestReveal_Level) {
    WinUpToChest(game, 49);
}

GALLERY_FROM_SCRATCH(ChestReveal_Journey) {
    WinUpToChest(game, 13);
}

GALLERY_FROM_SCRATCH(Popup_QuitGame) {
    PlayerAt(game, 41);
    // Raises the count of tries before the level is lost, so the losing popup sees a player who
    // has failed it repeatedly.
    ServiceLocator::Find<StatManager>().AddStat(LevelAttempts::LevelTryAttemptsForBooster, 7);
    game.Run({"level", "play lose"});
}

GALLERY(Popup_QuitGame_Banner) {
    game.Run("level");
    // Forces the lost state directly instead of playing to it, so the board is still as dealt and
    // the popup's banner can be caught.
    GameManager::Instance()->ChangeState(Level::LOSE);
}

GALLERY_FROM_SCRATCH(Popup_QuitGame_Warning) {
    PlayerAt(game, 110, 2);
    game.Run("level");
    // The gold is changed after the level has started, since it belongs to the running
    // GameManager, and before the loss that reads it.
    GameManager::Instance()->goldNumber = 4;
    game.Run({"play lose", "back"});
}

GALLERY(Popup_QuitGame_Quit) {
    game.Run({"level", "tap quitButton"});
}

GALLERY_FROM_SCRATCH(BubbleStreakIntro) {
    PlayerAt(game, 110, 3);
    game.Run({"tap playButton", "wait 0.5", "tap PopUp_BubbleStartLevel.playButton"});
    // Ends the entry when the bubble node appears, as a fixed wait could miss the short intro.
    game.WaitUntil("the bubble", [] { return bool(drive::FindNode("BubbleStreakIntro.bubble")); });
}

GALLERY(Popup_LimitedPowerup) {
    AnnounceLimitedPowerups(game);
}

GALLERY_FROM_SCRATCH(PowerupUI) {
    PlayerAt(game, 6);
    // Takes one Undo away before the launch, so the bar is drawn with a lower Undo count beside
    // the limited Stash.
    ServiceLocator::Find<PowerupManager>().AddPowerup(Powerups::Undo, -1);
    AnnounceLimitedPowerups(game, {Powerups::Stash});
    game.Run({"back", "wait 2", "take 2"});
}

GALLERY(Popup_StartLevel) {
    ServiceLocator::Find<StatManager>().AddStat(WinStreakStats::WinsForWinStreak, 5);
    OpenOverlay<Popup_StartLevel>().SetUp(false);
}

GALLERY(Popup_GiveUpWarning) {
    game.Run("level");
    ServiceLocator::Find<StatManager>().AddStat(WinStreakStats::WinsForWinStreak, 2);
    // The streak and the gold are both in place before the popup is set up, giving it two things
    // to warn about; nextButton then moves past the first.
    GameManager::Instance()->goldNumber = 4;
    OpenOverlay<Popup_GiveUpWarning>().Setup(false);
    game.Run({"wait 0.5", "tap nextButton"});
}

GALLERY(Popup_QuitWarning) {
    game.Run("level");
    OpenOverlay<Popup_QuitWarning>().Setup(false);
}

}  // namespace nelka
