/*
 * Decides when the gift is due and keeps its state in two stored dates: the last recorded visit
 * and the end of the open window. CheckAbsence either records the visit or opens the window,
 * leaving the old visit date in place so that the gift stays due. Claim and CloseWindow end this
 * by deleting the window and storing a new visit date.
 */
#include "events/welcome_back/WelcomeBackManager.h"

#include "core/ServiceLocator.h"
#include "core/time/TrustedCountdown.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {
namespace {

const QString SaveLastDateGameStartedKey = "SAVE-LAST-DATE-GAME-STARTED";
const QString setFinishTimeForPopUpKey = "SET-FISNISH-TIME-FOR-POPUP";

struct WelcomeBackData {
    BundleData bundles;

    void Check() const {
        const auto grants = [](const BundleReward& reward) { return IsKnownReward(reward.type) && reward.amount > 0; };
        // all_of holds for an empty list, so emptiness needs its own test.
        Require(!bundles.rewards.empty() && std::ranges::all_of(bundles.rewards, grants), "bundles",
                "needs rewards that grant something");
    }
};
NELKA_RECORD(WelcomeBackData, bundles)

}  // namespace

WelcomeBackManager::WelcomeBackManager() : bundles(LoadContent<WelcomeBackData>("welcome_back.json").bundles) {
    ServiceLocator::Find<NotificationManager>().RegisterNotification(
        "برنده شدییییییییی 🥳",
        "فقط برای امروز یه جایزه‌ی خفن پیش ما داری 🎁",
        DeviceClock::Now().addDays(absentDay), "WELCOME-BACK-REWARD");
}

Task WelcomeBackManager::CheckAbsence(std::function<void()> onGiftDue) {
    co_await WaitForTrustedTime(*this);
    const QDateTime now = *TrustedNow();
    // Saving the date of a due visit as well would wipe out the absence, and an unclaimed gift
    // could not return at the next home screen.
    if (!IsGiftDue(now)) co_return DeviceStore::Save(SaveLastDateGameStartedKey, now);
    // Opened only once per absence. Later home screens keep the first end, even one that has
    // passed.
    if (!LoadfinishtimeForPopup().isValid()) {
        DeviceStore::Save(setFinishTimeForPopUpKey, now.addDays(welcomeBackShowTime));
    }
    onGiftDue();
}

bool WelcomeBackManager::IsGiftDue(const QDateTime& now) const {
    const QDateTime last = LoadLastGameStartDate();
    // A last visit on day 1 at noon makes the gift due from day 9 at noon. Without a stored visit,
    // or below the level, CheckAbsence just records the date.
    return SaveAndLoadData::LevelIndex() >= unlockAtLevel && last.isValid() && now >= last.addDays(absentDay);
}

QDateTime WelcomeBackManager::LoadLastGameStartDate() const {
    return DeviceStore::Load(SaveLastDateGameStartedKey, QDateTime());
}

QDateTime WelcomeBackManager::LoadfinishtimeForPopup() const {
    return DeviceStore::Load(setFinishTimeForPopUpKey, QDateTime());
}

void WelcomeBackManager::Claim() {
    if (!LoadfinishtimeForPopup().isValid()) return;
    // Read before CloseWindow overwrites it, since the report needs the date from before the
    // absence.
    const QDateTime lastComebackTime = LoadLastGameStartDate();
    // Closed before the rewards are added, so a second call finds no window and grants nothing.
    CloseWindow();
    ServiceLocator::Find<RewardManager>().AddRewards(bundles.rewards, "Others");
    // Counted before the report, so the first claim is sent with 1.
    ClaimCount.Add(1);
    Report("Claim", lastComebackTime);
    PlayerSegmentManager& segments = ServiceLocator::Find<PlayerSegmentManager>();
    segments.SetOnfireCooldown(false);
    segments.DisableHellfire(false);
}

void WelcomeBackManager::CloseWindow() {
    DeviceStore::DeleteKey(setFinishTimeForPopUpKey);
    // The date of a device that is set eight days back would earn the gift again at every home screen.
    DeviceStore::Save(SaveLastDateGameStartedKey, std::max(DeviceClock::Now(), TrustedNow().value_or(QDateTime())));
}

void WelcomeBackManager::Report(const QString& action, const QDateTime& lastComebackTime) const {
    // Runs from now back to the earlier date, so an absence of ten and a half days is sent as
    // -10.5.
    const double days = double(DeviceClock::Now().secsTo(lastComebackTime)) / 86400;
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Special_Reward", "Welcome_Back", action,
                                                          QString::number(ClaimCount.Get()), QString::number(days));
}

}  // namespace nelka
