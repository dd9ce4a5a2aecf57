/*
 * Offers the player a level to start, either the next normal one or the daily puzzle of a date.
 * Which SetUp was called decides this: the one with a date stores it, and OpenLevel launches the
 * puzzle if a date is there. The closing paths go through the overridden Close, which adds the tap
 * sound.
 */
#include "play/earlier/Popup_StartLevel.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "events/fish_race/KoiFishManager.h"
#include "events/season_pass/Popup_TavoPassFlow.h"
#include "events/season_pass/TavoPassManager.h"
#include "events/win_streak/WinStreakManager.h"
#include "play/scene/LevelLaunch.h"
#include "play/start/LevelHeader.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

Popup_StartLevel::Popup_StartLevel() {
    Child<Button>("playButton").OnClick(*this, &Popup_StartLevel::OpenLevel);
    closeButton.OnClick(*this, [this] { Close(); });
    darkBackgroundButton.OnClick(*this, [this] { Close(); });
    Child<Button>("koiFishSection").OnClick(*this, [this] {
        Close();
        EventBroker::CallOnTryOpenKoifishPanel();
    });
}

void Popup_StartLevel::SetUp(bool isTutorial) {
    // In the tutorial the hand is shown, while the close button and the background no longer offer
    // a way out.
    Child<Node>("tutorialHandPointer").SetActive(isTutorial);
    closeButton.SetActive(!isTutorial);
    darkBackgroundButton.SetInteractable(!isTutorial);
    Attach<LevelHeader>(node).SetUpHeader(SaveAndLoadData::LevelIndex());
    if (SaveAndLoadData::LevelIndex() >= WinStreakManager::unlockAtLevel) {
        PlaceWinStreakSteps(Child<Node>("winStreakSection"));
    }
    SetupKoiFishSection(Child<Node>("koiFishSection"));
    SetUpTavoPassSection();
}

// Sets only the title and the date; the header and the event sections are left to the other SetUp.
void Popup_StartLevel::SetUp(const QString& dateName, const QDateTime& puzzleDate) {
    gorguanDateTime = puzzleDate;
    node.Set("title", dateName);
}

void Popup_StartLevel::SetUpTavoPassSection() {
    const TavoPassManager& pass = ServiceLocator::Find<TavoPassManager>();
    const Button section = Child<Button>("tavoPassSection");
    section.SetActive(pass.IsRunning());
    section.Set("trophies", pass.GetClaimableTrophieCount());
    section.OnClick(*this, FlowPopup::Open<Popup_TavoPassFlow>);
}

void Popup_StartLevel::OpenLevel() {
    // Without a date and without a next level, the press does nothing and the popup stays open. A
    // daily puzzle does not depend on a next level.
    if (!gorguanDateTime && !HasNextLevel()) return;
    gorguanDateTime ? LaunchDailyPuzzle(*gorguanDateTime) : LaunchLevelFromMenu();
    Close();
}

void Popup_StartLevel::Close() {
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

}  // namespace nelka
