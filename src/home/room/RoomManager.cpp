/*
 * Loads the stored room behind the menu and moves the player from one room to the next. LoadRoom
 * replaces the RoomSystem, notes whether the default room had to stand in, and tells the warning
 * panel. The room button leads either to the room's page, to a wait for the download, or through
 * MoveToNextRoom, which saves the new index and loads again. HoldRoom and TurnRoomIntractOn
 * bracket the stories, and the stored roomCompleted value carries a finished room over a restart.
 */
#include "home/room/RoomManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "home/menu/MenuPager.h"
#include "home/room/OptionCanvas.h"
#include "home/room/Panel_NoInternetEmergancy.h"
#include "home/room/RoomFinale.h"
#include "home/room/RoomSystem.h"
#include "home/tutorial/TutorialStep.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

/// Beside the touch lock, which any overlay that closes meanwhile would give back.
const QString blockerName = "room";

}  // namespace

RoomManager::RoomManager(MenuPager& menu, const RoomSlots& slots)
    : finale(Instantiate<RoomFinale>(slots.foreground, *this)),
      menu(menu),
      popupNoInternetAfterUpdate(Instantiate<Panel_NoInternetEmergancy>(slots.foreground)),
      downloader(*this, slots.roomPage) {
    Instantiate<OptionCanvas>(slots.foreground, *this);
    menu.Arrived().Add(*this, &RoomManager::OnArrived);
    menu.RoomTapped().Add(*this, [this](QPointF point) {
        // Taps do nothing while the download panel is up or the change of rooms is running.
        if (!downloader.IsPanelShown() && !roomLoadDelay.IsRunning()) currentRoomSystem->RayClick(point);
    });
    slots.roomButton.OnClick(*this, [this] {
        AudioManager::PlaySound_Tap();
        OnClickButtonRoom();
    });
    downloader.downloaded.Add(*this, &RoomManager::OnRoomDownloaded);

    // The steps below all use currentRoomSystem or loadedRoomHasException, which LoadRoom sets.
    LoadRoom();
    SettleInterruptedFinale();
    if (currentRoomIndex() == 0 && GameInitializer::Instance().showRoom1Intro) PlayFirstIntro();
    downloader.CheckRoomDownload();
}

int RoomManager::currentRoomIndex() const {
    // A stored index may lie beyond this client's rooms: 9 with a last index of 6 gives 6.
    return std::clamp(storedRoomIndex, 0, GameInitializer::Instance().lastRoomIndex);
}

void RoomManager::LoadRoom() {
    ReleaseRoom();
    // Read from the store each time, so whoever wants another room must save its index before
    // calling this.
    storedRoomIndex = PimloSave::Load(SaveAndLoadData::roomIndexID, 0);
    std::optional<RoomContent> content = RoomContent::Load(currentRoomIndex());
    if (!content) throw Failure("the game's own default room cannot be loaded");
    loadedRoomHasException = content->isDefault;
    Instantiate<RoomSystem>(Child<Node>("roomHolder"), std::move(*content));
    currentRoomSystem = *EventBroker::CallGetRoomSystem();
    screenShot.GetScreen(*currentRoomSystem, true);
    downloader.HidePanel();
    loadedRoomHasException ? popupNoInternetAfterUpdate.OnRoomMissing(currentRoomIndex())
                           : popupNoInternetAfterUpdate.OnRoomLoaded();
}

void RoomManager::ReleaseRoom() {
    // There is no room yet on the first load.
    if (currentRoomSystem) currentRoomSystem->Destroy();
}

/// The game was closed between a room's last choice and the end of its outro.
void RoomManager::SettleInterruptedFinale() {
    RoomFinale::PayReward();
    if (!currentRoomSystem->CheckIfRoomCompleted()) return;
    // Does what the end of the outro would have done, so the story is not played again. The value
    // is the finished room's index, or -1 once the player moves on.
    PimloSave::Save(SaveAndLoadData::roomCompleted, currentRoomIndex());
    menu.ShowRoomNumber();
}

// A download matters here only if the default room stands in for that very room. The one permitted
// reload is tested last, so the arrival of some other room does not use it up.
void RoomManager::OnRoomDownloaded(int roomIndex) {
    // Only once: a room that is whole and still does not load would be loaded for ever.
    if (!loadedRoomHasException || roomIndex != currentRoomIndex() || std::exchange(hasReloaded, true)) return;
    LoadRoom();
}

void RoomManager::OnArrived(int panel) {
    RoomSystem& room = *currentRoomSystem;
    if (panel != MenuPanel::room) {
        // Rollers go off on leaving the page even while the room is held; they return only when it
        // is not held, no touch lock stands and the menu does not hide them.
        room.OffRollers();
        if (!isHeld) room.Flatten();
    } else if (!isHeld && EventBroker::CallOnGetTouch() == 0 && !menu.IsHidden(HideObjects::Rollers)) {
        room.OnRollers();
    }
}

void RoomManager::HoldRoom() {
    // Done on every call, since LoadRoom may have put a new RoomSystem in place. The steps after
    // the test run once per hold, so that the blocker and the touch lock are taken once however
    // often this is called.
    currentRoomSystem->canInteract = false;
    currentRoomSystem->OffRollers();
    if (std::exchange(isHeld, true)) return;
    EventBroker::CallOnHideTabButtons();
    EventBroker::CallOnAddToSwipeBlockers(blockerName);
    EventBroker::CallOnChangeTouch(1);
}

void RoomManager::TurnRoomIntractOn() {
    currentRoomSystem->canInteract = true;
    // A release without a hold stops here; otherwise it would give back a touch lock that was not
    // taken.
    if (!std::exchange(isHeld, false)) return;
    EventBroker::CallOnShowTabButtons();
    EventBroker::CallOnRemoveFromSwipeBlockers(blockerName);
    EventBroker::CallOnChangeTouch(-1);
}

void RoomManager::PlayFirstIntro() {
    HoldRoom();
    const auto onEnd = [this] {
        GameInitializer& game = GameInitializer::Instance();
        game.showRoom1Intro = false;
        After(0.4, [this] { TurnRoomIntractOn(); });
        // A player who has already reached the tapPlay step gets no object tutorial.
        if (game.lastPlayedTutorial.Get() >= TutorialStep::tapPlay) return;
        game.tutorialToPlay.Set(TutorialStep::tapObject);
        menu.DoTutorialButWait(TutorialStep::tapObject, 0.5);
    };
    EventBroker::CallOnShowDialogue(currentRoomSystem->roomStageData.introDialogue, Guard(onEnd), 0);
}

void RoomManager::PlayOutroDialogue() {
    // RoomFinale hid these for the reveal.
    EventBroker::CallOnShowTopButtons();
    menu.TurnOnCompletedRoom();
    const auto onEnd = [this] {
        // Saved only when the dialogue ends. If the game closes earlier, SettleInterruptedFinale
        // saves it at the next start.
        PimloSave::Save(SaveAndLoadData::roomCompleted, currentRoomIndex());
        menu.ShowRoomNumber();
        After(0.5, [this] { TurnRoomIntractOn(); });
        EventBroker::CallOnShowTabButtons();
        menu.ImmidiateMove(MenuPanel::home, false);
        EventBroker::CallOnChangeTouch(-1);
    };
    EventBroker::CallOnShowDialogue(currentRoomSystem->roomStageData.outroDialogue, Guard(onEnd), 0);
}

// With room 2 finished and 6 the last index, room 3 must be in the cache: if it is, the move
// begins, and if not, the download is owed and its panel appears. An unfinished room, or the last
// one, just shows its page.
void RoomManager::OnClickButtonRoom() {
    if (isHeld) return;
    downloader.StopChecking();
    menu.OnClickMenuTab(MenuPanel::room);
    if (!currentRoomSystem->CheckIfRoomCompleted()) return;
    if (currentRoomIndex() >= GameInitializer::Instance().lastRoomIndex) return;
    if (!downloader.HasNextRoom()) return downloader.OweNextRoom();
    downloader.HidePanel();
    roomLoadDelay = MoveToNextRoom();
}

Task RoomManager::MoveToNextRoom() {
    Animator(node).Play("Leave");
    co_await Seconds(1);
    // The player may have changed an object since the room was finished.
    screenShot.GetScreen(*currentRoomSystem, false);
    PimloSave::Save(SaveAndLoadData::roomCompleted, -1);
    // From room 2 this stores 3, which LoadRoom below reads back; saved any later, the old room
    // would load again.
    PimloSave::Save(SaveAndLoadData::roomIndexID, currentRoomIndex() + 1);
    ServiceLocator::Find<ProfileManager>().AddStat(ProfileStats::decorated_rooms, 1);
    LoadRoom();
    menu.ShowRoomNumber();
    node.Set("roomName", currentRoomSystem->Data().name);
    Animator(node).Play("Enter");

    // Comes after LoadRoom so that the new RoomSystem is the one held during the intro.
    HoldRoom();
    menu.ImmidiateMove(MenuPanel::room, false);
    EventBroker::CallOnChangeTouch(-1);
    // OnClickButtonRoom stopped the checks, so they must start again to replace the default room.
    if (loadedRoomHasException) downloader.CheckRoomDownload();
    // The room stays held through the dialogue and for another half second.
    const auto onEnd = [this] { After(0.5, [this] { TurnRoomIntractOn(); }); };
    EventBroker::CallOnShowDialogue(currentRoomSystem->roomStageData.introDialogue, Guard(onEnd), 0);
}

}  // namespace nelka
