/*
 * Keeps the level's header in step with the game. The constructor subscribes to the clock, the
 * board, the level name and the guide, and their events refresh the elements concerned;
 * GameManager calls ShowStage for each stage and hides the frame when the level ends. It also
 * tracks the app's focus, so that a level left in the middle can be booked as lost.
 */
#include "play/scene/InGameUI.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "engine/Loop.h"
#include "platform/store/DeviceStore.h"
#include "play/lose/Popup_QuitGame.h"
#include "play/powerups/PowerupUI.h"
#include "play/scene/CollectBarView.h"
#include "play/scene/GameManager.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

InGameUI::InGameUI(GameManager& game)
    : collectBar(Instantiate<CollectBarView>(Child<Node>("CollectBarPos"), game.board)), game(game), guide(game.board) {
    GameInitializer::Instance().ChangeGameState(GameStates::InGame);
    EventBroker::OnShowUpElementsOnGameStart.Add(*this, &InGameUI::ShowUiElementsOnStart);
    EventBroker::OnCheckTutorial.Add(*this, &InGameUI::CheckTutorial);
    Loop::Current().focusChanged.Add(*this, &InGameUI::OnFocusChanged);
    quitButton.OnClick(*this, &InGameUI::OnClickHome);
    for (const Powerups type : allPowerups) Instantiate<PowerupUI>(powerUpButtons, game, type);

    game.progressLevel.levelNameChanged.Add(*this, [this](const QString& name) { levelNameText.SetText(name); });
    game.clock.ticked.Add(*this, [this](int seconds) { timerText.SetText(CountdownText(seconds)); });
    game.board.tilesVanished.Add(*this, [this](int, int) { ShowProgress(); });
    game.board.goldenTileCollected.Add(*this, [this] { Punch(goldenTileIcon, 0.35); });
    guide.ended.Add(*this, [this] {
        for (const Node& element : offTutorial) element.SetActive(true);
    });
}

void InGameUI::ShowUiElementsOnStart() {
    HeaderCanvas.SetActive(true);
    PowerUpButtonAnimator.Play("Show");
}

void InGameUI::HideUiElementsOnEnd() {
    HeaderCanvas.SetActive(false);
    PowerUpButtonAnimator.Play("Hide");
}

void InGameUI::ShowStage() {
    clockGameObject.SetActive(game.isDailyPuzzle);
    progressSlider.SetActive(!game.isDailyPuzzle);
    stageMarker.SetActive(game.progressLevel.HasSecondStage());
    stageMarker.Set("reached", game.levelGenerator.stage == 2);
    if (game.levelGenerator.stage == 2) Punch(stageMarker, 0.8);
    // Needs a built stage, as the progress is counted from the tiles on the board.
    ShowProgress();
    ChangeGoldenText();
}

void InGameUI::ShowProgress() {
    const TileManager& tiles = game.board.tileManager;
    // Tiles in the bar count as left. With 45 on the board and 3 in the bar of a stage of 60,
    // stageDone is 0.2; in a level of two stages the slider then goes to 0.1 in the first and 0.6
    // in the second.
    const double left = double(tiles.OrdinaryTiles().size() + tiles.Bar().size());
    const double stageDone = 1 - left / game.levelGenerator.CurrentStage().TileCount();
    const double done =
        game.progressLevel.HasSecondStage() ? (game.levelGenerator.stage - 1 + stageDone) / 2 : stageDone;
    // Two tweens on the same slider would pull it to different values.
    progressTween.Stop();
    progressTween = PropertyTo(progressSlider, "value", done, 0.3);
}

void InGameUI::ChangeGoldenText() {
    const int goldenTiles = 3 * game.levelGenerator.randomGoldenTileForLevel;
    goldenCounter.SetActive(goldenTiles > 0 && !game.isDailyPuzzle);
    // The total comes first: two triples with four tiles collected give "6 / 4".
    goldText.SetText(QString("%1 / %2").arg(goldenTiles).arg(game.goldNumber));
}

void InGameUI::CheckTutorial() {
    if (game.progressLevel.currentLevelIndex != 0) return;
    guide.Begin();
    // Hidden only if the guide really runs; its ended event brings the elements back.
    for (const Node& element : offTutorial) element.SetActive(!guide.IsRunning());
}

void InGameUI::OnClickHome() {
    if (game.currentLevelState != Level::INLEVEL) return;
    AudioManager::PlaySound_Tap();
    OpenOverlay<Popup_QuitGame>().SetupQuit();
}

/// The main menu books a level as lost that the player left by leaving the app.
void InGameUI::OnFocusChanged(bool hasFocus) const {
    // Losing focus during play saves 1, and regaining it saves 0 in any state; a loss of focus
    // outside play leaves the value alone.
    if (hasFocus || game.currentLevelState == Level::INLEVEL)
        DeviceStore::Save(SaveAndLoadData::subtractEnergyID, int(!hasFocus));
}

}  // namespace nelka
