/*
 * Plays the menu's tutorial from a list of six steps, by moving the pager, hiding parts of the
 * menu and showing a text or a hand. The stored counter behind CurrentStep says where it stands:
 * Resume picks it up, ChooseTutorialOK and ClickPlayButtonOK advance it only from their own step,
 * and a visit to the room sets off the last one. DoTutorial stages the index it is given and
 * leaves the counter alone, except that the closing dialogue sets it to over.
 */
#include "home/tutorial/MenuTutorial.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "engine/Assets.h"
#include "home/dialogue/Stage.h"
#include "home/menu/MenuPager.h"
#include "home/tutorial/TutorialStep.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString blockerName = "tutorial";

// A group may own several nodes. Rollers and CancelOption have none here: Hide turns the markers
// off by an event, and CancelOption can only be asked about through IsHidden.
constexpr std::pair<HideObjects, const char*> hudGroups[] = {
    {HideObjects::Energy, "energyBar"},
    {HideObjects::Energy, "valance"},
    {HideObjects::Coin, "coinCounter"},
    {HideObjects::Coin, "profile"},
    {HideObjects::DecorateCurrency, "diamondCounter"},
    {HideObjects::Setting, "settingsButton"},
    {HideObjects::Tabs, "menuTab"},
    {HideObjects::ButtonPlay, "playButton"},
};

struct TutorialSteps : std::vector<TutorialData> {
    void Check() const {
        Require(size() == TutorialStep::lastDialogue + 1, "the list", "must hold six steps");
        for (const TutorialData& step : *this) {
            Require(step.activeTab == MenuPanel::room || step.activeTab == MenuPanel::home, step.name + ": activeTab",
                    "must be the room or the home screen");
            Require(step.indexPoint == 0, step.name + ": indexPoint", "must be 0, the first object of the room");
        }
    }
};

StoredCounter& CurrentStep() {
    return GameInitializer::Instance().tutorialToPlay;
}

void Report(int index) {
    auto& analytics = ServiceLocator::Find<BIManager>();
    // Steps 0 to 4 go out as T1 to T5, and step 5 as tutorial_finish.
    index >= TutorialStep::lastDialogue ? analytics.TrackFunnelStep("tutorial_finish")
                                        : analytics.TrackEvent(QString("T%1").arg(index + 1));
}

}  // namespace

MenuTutorial::MenuTutorial(MenuPager& menu)
    : menu(menu), tutorialDatas(LoadContent<TutorialSteps>("menu_tutorial.json")) {
    menu.RoomVisited().Add(*this, [this] {
        if (CurrentStep().Get() == TutorialStep::lastDialogue) DoTutorial(TutorialStep::lastDialogue);
    });
}

void MenuTutorial::Resume() {
    // The option panel, which that step talks about, is closed after a restart.
    if (CurrentStep().Get() == TutorialStep::chooseOption) CurrentStep().Set(TutorialStep::tapObject);
    const int index = CurrentStep().Get();
    roomButton.Set("pulse", index == TutorialStep::lastDialogue);
    if (index != TutorialStep::over && index != TutorialStep::lastDialogue) DoTutorial(index);
}

void MenuTutorial::DoTutorial(int index) {
    Report(index);
    GameInitializer::Instance().lastPlayedTutorial.Set(index);
    // An index outside the list is still reported and stored as the last one played, but changes
    // nothing on screen.
    if (index < 0 || index >= std::ssize(tutorialDatas)) return;

    const TutorialData& step = tutorialDatas[index];
    HoldPager(true);
    if (menu.CurrentPanel() != step.activeTab) {
        menu.ImmidiateMove(step.activeTab, false);
        EventBroker::CallOnChangeTouch(-1);
    }
    // Hide has to precede PointHand: with Rollers in the list it turns off the markers, and would
    // take away the one that the hand has just lit up.
    Hide(step.objectsToHide);
    NormalText.SetText(step.text);
    panelNormalText.SetActive(!step.text.isEmpty());
    if (step.type == TutorialType::HandPoint) PointHand(step);
    if (step.type == TutorialType::Dialogue) PlayLastDialogue();
}

void MenuTutorial::PointHand(const TutorialData& step) {
    if (step.handType == HandPointTo::DecorateObject) return EventBroker::CallOnRoller(step.indexPoint);
    levePanelTutorial = step.handType == HandPointTo::ButtonPlayInPanel;
    // Also for the step inside the start popup: after a restart the player has to open that again.
    pointerButtonPlay.SetActive(true);
    blockPanelButtonPlay.SetActive(true);
}

void MenuTutorial::PlayLastDialogue() {
    // Stored before the dialogue opens, so that leaving in the middle of it does not bring it back
    // at the next visit to the room.
    CurrentStep().Set(TutorialStep::over);
    roomButton.Set("pulse", false);
    blockPanelButtonPlay.SetActive(true);
    EventBroker::CallOnChangeTouch(1);
    const auto finish = [this] {
        Hide({});
        HoldPager(false);
        EventBroker::CallOnChangeTouch(-1);
        blockPanelButtonPlay.SetActive(false);
    };
    EventBroker::CallOnShowDialogue(Stage::OfTutorial().introDialogue, Guard(finish), 0);
}

void MenuTutorial::ChooseTutorialOK() {
    if (CurrentStep().Get() != TutorialStep::chooseOption) return;
    // Only the counter moves here; tapPlay is not staged until DoTutorial or Resume is called.
    CurrentStep().Add(1);
    panelNormalText.SetActive(false);
}

void MenuTutorial::ClickPlayButtonOK() {
    if (CurrentStep().Get() == TutorialStep::tapPlay) {
        CurrentStep().Add(1);
        DoTutorial(CurrentStep().Get());
    }
    // This comes after DoTutorial, which can switch both of these on again for startLevel.
    pointerButtonPlay.SetActive(false);
    panelNormalText.SetActive(false);
}

/// By a blocker, which unlike a touch lock no closing overlay gives back.
void MenuTutorial::HoldPager(bool hold) {
    EventBroker::CallOnRemoveFromSwipeBlockers(blockerName);
    if (hold) EventBroker::CallOnAddToSwipeBlockers(blockerName);
}

void MenuTutorial::Hide(std::vector<HideObjects> groups) {
    hidden = std::move(groups);
    // Each node is set one way or the other, so a group left out of the new list comes back, and
    // an empty list shows them all. The markers are only ever turned off here.
    for (const auto& [group, name] : hudGroups) Child<Node>(name).SetActive(!IsHidden(group));
    decorateBTN.SetInteractable(false);
    if (IsHidden(HideObjects::Rollers)) EventBroker::CallOffRollers();
}

}  // namespace nelka
