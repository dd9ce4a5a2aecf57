/*
 * Prepares the player's stored state and the run's flags before the main menu loads. A first start
 * writes the new player's values and puts the tutorial at step 0; a later one just reports itself
 * to analytics. The steps after that read what this left behind, so their order matters: the
 * tutorial is corrected first, then the flags are set on the GameInitializer for the menu to read.
 * The wallet report stands apart and changes nothing.
 */
#include "core/startup/DataCheck.h"

#include "core/ServiceLocator.h"
#include "core/startup/AndroidVersionManager.h"
#include "core/startup/FirstRun.h"
#include "core/startup/GameInitializer.h"
#include "economy/golden_reserve/GoldenReserveManager.h"
#include "economy/offers/OffersEventManager.h"
#include "economy/update_reward/UpdateRewardManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "home/tutorial/TutorialStep.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {
namespace {

/// The start-up does not wait for the player's answer.
Task RequestNotificationPermission(Owner&) {
    while (Os::RequestNotificationPermission() == Os::Permission::Pending) co_await NextFrame();
}

void WelcomeNewPlayer(GameInitializer& game, BIManager& analytics) {
    // Starts the request and goes on at once; its coroutine polls once a frame until the answer is
    // in.
    if (ServiceLocator::Find<AndroidVersionManager>().NeedsNotificationPermission())
        RequestNotificationPermission(game);
    ServiceLocator::Find<NotificationManager>().ForgetReminders();
    analytics.TrackFunnelStep("first_app_open");
    analytics.FirebaseCostumeEvent("first_open");
    // Also writes the key that IsFirstRun looks for, so the next start counts as a returning
    // player's.
    WriteFirstRunValues();
    ServiceLocator::Find<GoldenReserveManager>().AddCoin(-1);
    // RunDataCheck reads this 0 right afterwards and turns on the room intro.
    game.tutorialToPlay.Set(0);
    analytics.TrackFunnelStep("tutorial_start");
    ServiceLocator::Find<UpdateRewardManager>().SaveTheLatestClientVersionCode();
}

void WelcomeReturningPlayer(const GameInitializer& game, BIManager& analytics) {
    analytics.TrackFunnelStep("app_open");
    if (game.gameData.market == Market::GooglePlay) analytics.FirebaseCostumeEvent("login_google_play");
}

/// The steps before the first level hide the way out, and cannot be done a second time.
void EndOutgrownTutorial(StoredCounter& step) {
    // Both ends belong to the range. At level index 0 a step within it is kept; from index 1 on it
    // becomes `over`.
    const bool isBeforeFirstLevel = step.Get() >= TutorialStep::intro && step.Get() <= TutorialStep::startLevel;
    if (isBeforeFirstLevel && SaveAndLoadData::LevelIndex() > 0) step.Set(TutorialStep::over);
}

void PushReturnReminders() {
    auto& notifications = ServiceLocator::Find<NotificationManager>();
    notifications.CheckDayOneNotification();
    notifications.CheckDayThreeNotification();
    notifications.CheckDaySevenNotification();
}

}  // namespace

void RunDataCheck(GameInitializer& game) {
    auto& analytics = ServiceLocator::Find<BIManager>();
    // The test must come before the welcome, which writes the mark it looks for.
    IsFirstRun() ? WelcomeNewPlayer(game, analytics) : WelcomeReturningPlayer(game, analytics);
    EndOutgrownTutorial(game.tutorialToPlay);
    // Not tied to the first start: a player who left with the tutorial still at step 0 gets the
    // intro again in the next run.
    if (game.tutorialToPlay.Get() == 0) game.showRoom1Intro = true;
    PushReturnReminders();
    // Below this level both flags keep their initial false. The gold reserve must also be within
    // its own limit.
    if (SaveAndLoadData::LevelIndex() >= OffersEventManager::unlockAtLevel) {
        game.showSpecialOffer = true;
        game.showGoldReserve = ServiceLocator::Find<GoldenReserveManager>().IsInValidLimit();
    }
}

void ReportWalletPlausibility() {
    const auto report = [](const char* name, CurrencyType currency, int limit) {
        const int balance = ServiceLocator::Find<CurrencyManager>().GetCurrency(currency);
        // Both bounds are allowed: 1,000,000 coins pass, while 1,000,001 or -1 is reported. The
        // event carries the currency's name, not the amount, and the balance stays as it is.
        if (balance >= 0 && balance <= limit) return;
        ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Security", "ImplausibleBalance", name);
    };
    report("Coin", CurrencyType::COIN, 1'000'000);
    report("DCurrency", CurrencyType::DCURRENCY, 10'000);
}

}  // namespace nelka
