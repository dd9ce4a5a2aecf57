/*
 * Runs the panel where the player picks a look for the room's current object. Opening it holds the
 * room, a press on an option tries it on, and OK or cancel ends the choice. OK takes payment for
 * an object not yet spent, applies the option and reports it; a first choice then plays the
 * object's story line. When the line ends, either the room's finale begins or the room is released
 * to the player. Every step works on the manager's current room and that room's currentObject, so
 * both must be set before the panel opens.
 */
#include "home/room/OptionCanvas.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Input.h"
#include "home/menu/MenuPort.h"
#include "home/notices/Popup_DCurrency.h"
#include "home/room/RoomFinale.h"
#include "home/room/RoomManager.h"
#include "home/room/RoomSystem.h"
#include "home/tutorial/TutorialStep.h"
#include "services/analytics/BIManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

using Extention::ToFixFarsi;

// Compared with the room number, which counts from 1: index 18 is room 19 and goes unreported,
// index 19 is the first that is sent.
constexpr int firstReportedRoomNumber = 20;

}  // namespace

OptionCanvas::OptionCanvas(RoomManager& roomManager) : roomManager(roomManager) {
    EventBroker::SetImageManage.Add(*this, &OptionCanvas::SetImage);
    EventBroker::OffOptionPanel.Add(*this, &OptionCanvas::OnOptionPanel);
    for (int id = 0; id < std::ssize(options); ++id) options[id].OnClick(*this, [this, id] { OnImageClicked(id); });
    Child<Button>("okButton").OnClick(*this, &OptionCanvas::OnOKClicked);
    Child<Button>("panelDecorateCancel").OnClick(*this, &OptionCanvas::OnCancelClicked);
    cancelButton.OnClick(*this, &OptionCanvas::OnCancelClicked);
}

// Looked up at each call instead of being kept, so the panel follows the manager when it changes
// rooms. There must be a current room.
RoomSystem& OptionCanvas::Room() const {
    return *roomManager.currentRoomSystem;
}

void OptionCanvas::Update() {
    if (!IsOpen()) return;
    // Set anew in every frame while the panel is open, because the tutorial can hide or show the
    // group meanwhile.
    cancelButton.SetInteractable(!MenuPort::Find()->IsHidden(HideObjects::CancelOption));
    // While an overlay is open the back key belongs to it, and must not cancel the choice
    // underneath as well.
    if (Input::BackPressed() && ClientCoordinator::Instance()->IsIdle()) OnCancelClicked();
}

void OptionCanvas::SetImage() {
    for (const Button& option : options) option.Set("picture", QString());
}

// Opens the panel, although the event it answers is called OffOptionPanel.
void OptionCanvas::OnOptionPanel() {
    const RoomObject& object = *Room().currentObject;
    const ObjectData& data = object.objectData;
    roomManager.HoldRoom();
    AudioManager::PlaySound_Tap();

    nameText.SetText(data.name);
    // The sentence is joined back to front: the word that is read before the cost comes last in
    // the string.
    costText.SetText(ToFixFarsi(" الماس تزیین کن") + ToFixFarsi(data.costAmount) + ToFixFarsi("با "));
    node.Set("isFree", object.IsSpent());
    // Each object needs at least as many options as the panel has buttons, since the button's
    // number is the index.
    for (int id = 0; id < std::ssize(options); ++id) options[id].Set("picture", data.options[id].thumbnail);
    GetOptionImage(object.indexToSave);
    node.Set("shown", true);
    // Passes the height that the panel leaves free: a canvas of 1920 with a panel of 720 gives
    // 1200.
    Room().LiftAbove(node.Size().height() - optionPanel.Size().height());
}

void OptionCanvas::OffOptionOanel() {
    Room().Deselect();
    node.Set("shown", false);
}

void OptionCanvas::OnImageClicked(int id) {
    AudioManager::Play("POP");
    // The option is only tried on here. Payment and DoChanges wait for OK.
    Room().currentObject->SetOptionSprite(id);
    Room().currentObject->StripeChidleManage(false);
    GetOptionImage(id);
}

void OptionCanvas::GetOptionImage(std::optional<int> optionIndex) {
    // An empty index equals no id, so every button is unchecked and currentOptionIndex keeps its
    // value.
    for (int id = 0; id < std::ssize(options); ++id) options[id].Set("checked", id == optionIndex);
    if (optionIndex) currentOptionIndex = *optionIndex;
}

void OptionCanvas::OnCancelClicked() {
    // The back key and panelDecorateCancel also end here, so cancelButton's state is checked in
    // code: while the tutorial disables that button, they must not cancel either.
    if (!IsOpen() || !cancelButton.IsInteractable()) return;
    AudioManager::PlaySound_Tap();
    OffOptionOanel();
    if (Room().currentObject->IsSpent()) currentOptionIndex = 0;
    roomManager.TurnRoomIntractOn();
}

void OptionCanvas::OnOKClicked() {
    if (!IsOpen()) return;
    // Read before DoChanges, which may alter the object's state, and used again at the end. An
    // object that is already spent changes its look without payment.
    const bool isFirstChoice = !Room().currentObject->IsSpent();
    if (isFirstChoice && !Pay()) {
        OnCancelClicked();
        OpenOverlay<Popup_DCurrency>();
        return;
    }
    // This deselects the object, but the steps below still read currentObject, so Deselect must
    // leave it set.
    OffOptionOanel();
    Room().DoChanges(currentOptionIndex);
    // Has to come before the reset below, because it reads currentOptionIndex.
    ReportChoice();
    currentOptionIndex = 0;
    MenuPort::Find()->ChooseTutorialOK();
    roomManager.screenShot.GetScreen(Room(), true);
    roomManager.DownloadRoomAsync(-1);
    // A mere change of look gives the room back at once. After a first choice it stays held
    // through the story line, and OnStoryLineEnd decides what follows.
    isFirstChoice ? PlayStoryLine() : roomManager.TurnRoomIntractOn();
}

bool OptionCanvas::Pay() {
    const int cost = Room().currentObject->objectData.costAmount;
    // A failed payment returns before the statistic, so only paid decorations are counted.
    if (!ServiceLocator::Find<CurrencyManager>().TrySpend(CurrencyType::DCURRENCY, cost, "Decorate")) return false;
    ServiceLocator::Find<ProfileManager>().AddStat(ProfileStats::decorated_objects, 1);
    return true;
}

void OptionCanvas::ReportChoice() const {
    const int roomNumber = Room().currentRoomIndex + 1;
    if (roomNumber < firstReportedRoomNumber) return;
    const QString& object = Room().currentObject->objectData.nameToSave;
    const int option = currentOptionIndex + 1;
    auto& analytics = ServiceLocator::Find<BIManager>();
    analytics.GameAnalyticsDesign("Decorate", QString("Room_%1").arg(roomNumber), object, QString::number(option));
    analytics.FirebaseCostumeEvent("decorate",
                                   {{"room_object", object}, {"room", roomNumber}, {"room_object_option", option}});
}

void OptionCanvas::PlayStoryLine() {
    // The reward is earned before the dialogue starts, while the finale itself waits until the
    // dialogue has ended.
    if (Room().CheckIfRoomCompleted()) RoomFinale::EarnReward();
    const int index = Room().ReturnObjectIndex(*Room().currentObject);
    // The guard drops the callback if the canvas goes first. The index is captured now, so the
    // callback does not depend on which object is current when the dialogue ends.
    const auto onEnd = Guard([this, index] { OnStoryLineEnd(index); });
    EventBroker::CallOnShowDialogue(Room().roomStageData.LinesOfObject(index), onEnd, 0.3);
}

void OptionCanvas::OnStoryLineEnd(int objectIndex) {
    if (GameInitializer::Instance().tutorialToPlay.Get() == TutorialStep::tapPlay)
        MenuPort::Find()->DoTutorial(TutorialStep::tapPlay);
    // A completed room leaves early: the finale takes over, so the tab buttons, the release of the
    // room and the rating popup below are all skipped.
    if (Room().CheckIfRoomCompleted()) {
        roomManager.finale.Begin();
        return;
    }
    EventBroker::CallOnShowTabButtons();
    // Decided before the delay, so the answer belongs to the room whose line has just ended.
    const bool showRateus = objectIndex == Room().Data().showRateUsAtObjectIndex;
    After(0.5, [this, showRateus] {
        roomManager.TurnRoomIntractOn();
        if (showRateus) MenuPort::Find()->ShowRateus();
    });
}

}  // namespace nelka
