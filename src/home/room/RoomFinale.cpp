/*
 * Runs the celebration after a room's last choice. Begin reports the room, captures it and opens
 * the reward panel; a tap there fades the decorations in, and a second panel then leads to the
 * outro dialogue in RoomManager. Earning and paying the coins are separate steps joined by a
 * counter in the device store, so payment can also happen at the next start.
 */
#include "home/room/RoomFinale.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/startup/StoredCounter.h"
#include "economy/wallet/CurrencyManager.h"
#include "home/room/RoomManager.h"
#include "home/room/RoomSystem.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

constexpr int rewardCoins = 10;

StoredCounter EarnedCoins() {
    return {StoredCounter::Device, "_earnedRoomCoins"};
}

}  // namespace

RoomFinale::RoomFinale(RoomManager& roomManager) : roomManager(roomManager) {
    Child<Label>("rewardText").SetNumber(rewardCoins);
    roomRewardPanel.OnClick(*this, [this] { OnClickViewCurrentRoom(); });
    tabToContinuePanel.OnClick(*this, [this] {
        // Hidden before the dialogue starts, so a second tap cannot start the outro again.
        tabToContinuePanel.SetActive(false);
        this->roomManager.PlayOutroDialogue();
    });
}

void RoomFinale::EarnReward() {
    EarnedCoins().Add(rewardCoins);
}

void RoomFinale::PayReward() {
    // RoomManager calls this at every start, and usually nothing is waiting to be paid.
    if (EarnedCoins().Get() <= 0) return;
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, EarnedCoins().Take(), "Others");
}

Task RoomFinale::Begin() {
    ReportRoom();
    // The capture is asked for before the reward panel opens and the decorations are hidden.
    roomManager.screenShot.GetScreen(*roomManager.currentRoomSystem, false);
    co_await Seconds(0.4);
    StartRoomRewardPanel();
}

void RoomFinale::ReportRoom() const {
    // Analytics counts rooms and levels from 1, so room index 0 is reported as Room_1.
    const int room = roomManager.currentRoomIndex() + 1;
    const int level = SaveAndLoadData::LevelIndex() + 1;
    auto& analytics = ServiceLocator::Find<BIManager>();
    analytics.GameAnalyticsDesign("Narrative", QString("Room_%1").arg(room), QString::number(level));
    analytics.FirebaseCostumeEvent("narrative", {{"room", room}, {"level", level}});
}

void RoomFinale::StartRoomRewardPanel() {
    PayReward();
    node.Set("roomName", roomManager.currentRoomSystem->Data().name);
    roomRewardPanel.SetActive(true);
    Child<ParticleSystem>("rewardParticle").Play();
    AudioManager::Play("OPEN_CHEST");
    // Hidden behind the reward panel, so that FadeIn has something to reveal after the tap.
    roomManager.currentRoomSystem->HideDecorations();
}

Task RoomFinale::OnClickViewCurrentRoom() {
    roomRewardPanel.SetActive(false);
    EventBroker::CallOnHideTopButtons();
    // The continue panel waits for the whole fade, so the player cannot tap on to the outro before
    // the reveal is over. The top buttons come back in PlayOutroDialogue.
    co_await roomManager.currentRoomSystem->FadeIn();
    AudioManager::Play("WIN_PANEL");
    tabToContinuePanel.SetActive(true);
}

}  // namespace nelka
