/*
 * Takes the home screen button through the phases of a tournament. Setup waits for the player's
 * record and trusted time, picks upcoming, active or ended, and starts a countdown to the next
 * boundary; when that runs out, Setup runs again. The phase and the two stored times decide which
 * overlay a click opens. Popups that come up unasked wait for a turn from MenuPort, and flags in
 * TournamentManager keep the intro and the phone number request from opening again on a later
 * Setup.
 */
#include "competition/tournament/entry/TournamentUI.h"

#include "competition/tournament/TournamentManager.h"
#include "competition/tournament/entry/TournamentPopups.h"
#include "competition/tournament/panel/Panel_Tournament.h"
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_NoInternet.h"
#include "core/time/CountDown.h"
#include "core/time/TrustedCountdown.h"
#include "economy/rewards/display/Popup_Reward.h"
#include "engine/Persian.h"
#include "home/menu/MenuPort.h"
#include "server/save/SaveAndLoadData.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {
namespace {

// With 2 days, a tournament that ends on the 20th has its reminder on the 18th, at the same time
// of day.
constexpr int endingReminderDays = 2;

}  // namespace

TournamentUI::TournamentUI() : tournamentManager(ServiceLocator::Find<TournamentManager>()) {
    // One is added to the index before comparing: with an unlock level of 10, index 8 hides the
    // button and index 9 shows it. The early return leaves a hidden button without handlers or
    // setup.
    if (SaveAndLoadData::LevelIndex() + 1 < TournamentManager::unlockLevel) {
        SetActive(false);
        return;
    }
    Self<Button>().OnClick(*this, &TournamentUI::TournamentOnClick);
    EventBroker::OnShowTournamentNotificationIcon.Add(*this, &TournamentUI::ShowNotifIcon);
    ShowNotifIcon();
    MenuPort::Find()->TakeTurn(*this, [this] { CheckForRewards(); });
    StartSetup();
}

Task TournamentUI::Setup() {
    // The old countdown and its text go first, so that neither outlasts its phase during the wait
    // below.
    timerCoroutine.Stop();
    timerText.SetText({});
    MenuPort::Find()->TakeTurn(*this, [this] { AskForPhoneNumber(); });
    co_await Until([this] { return tournamentManager.record.TryGetPlayerTournamentData() && TrustedNow(); });

    const PlayerTournamentData record = *tournamentManager.record.TryGetPlayerTournamentData();
    startTime = record.Start();
    endTime = record.End();
    tournamentManager.score.RefreshLeaderboardData();
    // The start belongs to the active phase and the end to the ended one: at exactly endTime the
    // tournament counts as over.
    if (*TrustedNow() < startTime) {
        ShowUpcoming();
    } else if (*TrustedNow() < endTime) {
        ShowActive();
    } else {
        currenState = State::Ended;
        timerText.SetText(Extention::ToFixFarsi("تمام شده"));
    }
}

void TournamentUI::ShowUpcoming() {
    currenState = State::Upcoming;
    StartTimer(startTime);
    ServiceLocator::Find<NotificationManager>().RegisterNotification("رقابت جایزه نقدی شروع شد!",
                                                                     "شانست رو برای بردن جایزه بزرگ نلکا امتحان کن.",
                                                                     startTime, "CASH-REWARD-START-NOTIFICATION");
}

void TournamentUI::ShowActive() {
    currenState = State::Active;
    StartTimer(endTime);
    ServiceLocator::Find<NotificationManager>().RegisterNotification(
        "رقابت جایزه نقدی داره تموم میشه!", "هنوز شانس داری که برنده جایزه بزرگ نلکا باشی.",
        endTime.addDays(-endingReminderDays), "CASH-REWARD-ENDING-NOTIFICATION");
    MenuPort::Find()->TakeTurn(*this, [this] {
        if (!std::exchange(tournamentManager.IntroHasBeenShown, true))
            OpenOverlay<Popup_TournamentIntro>().Setup(endTime);
    });
}

void TournamentUI::StartTimer(const QDateTime& until) {
    // The end is captured by copy, since the parameter refers to a member that a later Setup
    // overwrites. Running out leads back to Setup; the ended phase starts no timer, so the chain
    // stops there.
    timerCoroutine = CountDown(*this, {.end = [until] { return until; },
                                       .onTick = ShowTimeLeft(timerText, ShortCountdownText),
                                       .onEnded = [this](const QDateTime&) { StartSetup(); }});
}

void TournamentUI::AskForPhoneNumber() {
    // This test comes before the exchange below, so a turn with nothing to ask does not use up the
    // flag.
    if (!tournamentManager.prizes.GetPhoneNumberData().askPhoneNumber) return;
    if (!std::exchange(tournamentManager.PhoneNumberPanelShown, true)) OpenOverlay<Popup_TournamentPhoneNumber>();
}

void TournamentUI::CheckForRewards() {
    TournamentPrizes& prizes = tournamentManager.prizes;
    for (const auto& [rank, rewards] : prizes.GetRewardData()) {
        // The claim is bound to prizes and not to this button, so it does not depend on the button
        // still being there when the popup calls back. The rank is copied because the loop
        // variable is gone by then.
        OpenOverlay<Popup_Reward>().Setup(rewards, Extention::ToFixFarsi("جایزه تورنمنت جایزه نقدی!"), "CashReward",
                                          prizes.Guard([&prizes, rank = rank] { prizes.ClaimRewards(rank); }));
    }
}

void TournamentUI::ShowNotifIcon() {
    notificationIcon.SetActive(TournamentManager::ShowNotifIcon());
}

void TournamentUI::TournamentOnClick() {
    // The mark is cleared before the connection is checked, so a click without internet clears it
    // too.
    TournamentManager::SetShowNotifIcon(false);
    ShowNotifIcon();
    if (!tournamentManager.IsAvailable() || !TrustedNow()) return ShowNoInternet();
    switch (currenState) {
        case State::Upcoming: return OpenOverlay<Popup_UpcomingTournament>().Setup(startTime);
        case State::Active: return OpenOverlay<Panel_Tournament>().Setup(endTime);
        case State::Ended: return OpenOverlay<Popup_TournamentEnd>().Setup();
    }
}

void TournamentUI::ShowNoInternet() {
    Popup_NoInternet::OpenForClock(
        "برای شرکت در تورنمنت جایزه نقدی باید به اینترنت دسترسی داشته باشید",
        {.onAttempt = Guard([this] { tournamentManager.record.StartRefreshPlayerTournamentData(); }),
         .onSuccess = Guard([this] { StartSetup(); }),
         .onInfo = Popup_TournamentInfo::Open});
}

}  // namespace nelka
