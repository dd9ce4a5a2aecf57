/*
 * Drives the home button from the race's stored state. Nothing is set up until trusted time is
 * known; after that SetUp runs at the start, on each update event and when a countdown ends. It
 * refreshes badge, rank and timer, then either queues the race's screen or cancels the queued
 * opening, depending on HasNews.
 */
#include "events/fish_race/KoiFishUI.h"

#include "core/EventBroker.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/time/TrustedCountdown.h"
#include "events/fish_race/KoiFishManager.h"
#include "events/fish_race/Panel_KoiFish.h"
#include "events/fish_race/PopupKoiFishUnlock.h"
#include "events/fish_race/RaceScreens.h"

namespace nelka {
namespace {

/// Moves that only rivals have made do not interrupt the first home screen of a run.
bool HasNews(KoiFishManager& race) {
    if (race.GetKoiFishState() == KoiFishState::Cooldown) return false;
    // A finished race, or none yet, counts as news: one waits to be settled, the other to be
    // joined.
    if (race.GetKoiFishState() != KoiFishState::Active) return true;
    return std::ranges::any_of(race.Standings(), [&](const KoiFishOpponentData& racer) {
        return racer.additionalProgress != 0 && (racer.isPlayer || race.koiFishShownInSession);
    });
}

}  // namespace

KoiFishUI::KoiFishUI() : EventButton(FishRace().mustGetNotified) {
    SetActive(KoiFishManager::IsAvailable() && FishRace().GetKoiFishState() != KoiFishState::Cooldown);
    // While the event is unavailable the button stays hidden and subscribes to nothing.
    if (!KoiFishManager::IsAvailable()) return;
    EventBroker::OnUpdateKoifishUI.Add(*this, &KoiFishUI::SetUp);
    EventBroker::OnTryOpenKoifishPanel.Add(*this, [this] { OpenPanel(); });
    SetUpOnceTimeIsKnown();
}

Task KoiFishUI::SetUpOnceTimeIsKnown() {
    co_await WaitForTrustedTime(*this);
    FishRace().RemindOfNextRace(*TrustedNow());
    SetUp();
    // Set after SetUp, so that the first check for news still sees false and ignores moves made by
    // rivals alone.
    FishRace().koiFishShownInSession = true;
}

void KoiFishUI::SetUp() {
    if (!TrustedNow()) return;
    KoiFishManager& race = FishRace();
    // Must come before the state is read, as it can turn an Active race into a Finished one.
    race.FinishIfWon();
    const KoiFishState state = race.GetKoiFishState();
    SetActive(state != KoiFishState::Cooldown);
    ShowBadge();
    if (state == KoiFishState::Active || state == KoiFishState::Finished) {
        playerRank.SetNumber(race.GetPlayerData().rank);
    }
    countdown = ShowRaceTime(*this, timerText, [this](const QDateTime& now) { OnTimeUp(now); });
    HasNews(race) ? OpenInTurn() : CancelOpening();
}

void KoiFishUI::OnTimeUp(const QDateTime& now) {
    KoiFishManager& race = FishRace();
    // The same timer serves both waits: a cooldown leads into a new race, a race into its finish.
    // SetUp then starts the timer for the new state.
    race.GetKoiFishState() == KoiFishState::Cooldown ? race.EnterActiveState(now) : race.EnterFinishedState();
    SetUp();
}

void KoiFishUI::OpenScreen() {
    // Without a race the panel would have nothing to show, and would open again each time that it closed.
    const bool hasJoined = FishRace().isUnlocked.Get() && FishRace().GetKoiFishState() != KoiFishState::None;
    if (hasJoined) return OpenOverlay<Panel_KoiFish>().SetUp();
    // The invitation needs a known time, because its start button dates the race with it.
    if (TrustedNow()) return OpenOverlay<PopupKoiFishUnlock>().SetUp();
    OpenRaceNeedsInternet({});
}

}  // namespace nelka
