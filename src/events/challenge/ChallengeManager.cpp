/*
 * Runs a challenge that repeats in cycles of three days: wins count on the first day, and a prize
 * won can be claimed until the cycle ends. The dates and the done and rewarded flags live in the
 * device store, and CheckState derives the state from them, setting up a new cycle first when the
 * old one is over. UpdateStreak and Claim act on that derived state, so it is only as fresh as the
 * last CheckState.
 */
#include "events/challenge/ChallengeManager.h"

#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/startup/GameInitializer.h"
#include "core/time/SetAhead.h"
#include "engine/Time.h"
#include "events/common/EventGate.h"
#include "events/common/EventRewards.h"
#include "platform/store/DeviceStore.h"
#include "play/flow/LevelStats.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "services/notifications/NotificationManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

using enum ChallengePopupState;
using SaveAndLoadData::LevelIndex;

constexpr int eventDuration = 3;
constexpr int activeDuration = 1;
constexpr ChallengeStats winStat = ChallengeStats::WinsForChallengeStreak;
const QDate start(2024, 10, 1);

const QString endDateKey = "POPUP-CHALLENGE-END-DATE";
const QString activeEndDateKey = "POPUP-CHALLENGE-ACTIVE-END-DATE";
const QString claimEndDateKey = "POPUP-CHALLENGE-CLAIM-END-DATE";
const QString isDoneKey = "POPUP-CHALLENGE-ISDONE";
const QString isRewardedKey = "POPUP-CHALLENGE-REWARDED";
const QString claimReminderKey = "CHALLENGE-CLAIM-NOTIFICATION";

// With nothing stored this gives the first cycle's start, so on a clock past it CheckState finds
// the end behind it and sets up a cycle.
QDateTime StoredDate(const QString& key) {
    return DeviceStore::Load(key, start.startOfDay(DeviceClock::Zone()));
}

bool IsDone() {
    return DeviceStore::Load(isDoneKey, false);
}

/// Cut towards zero, also for a clock that is set before the first cycle.
qint64 WholeDaysSinceStart(const QDateTime& now) {
    const qint64 days = start.daysTo(now.date());
    // At noon on the day before the start, daysTo gives -1, and the result is 0.
    return days < 0 && now > now.date().startOfDay(DeviceClock::Zone()) ? days + 1 : days;
}

}  // namespace

ChallengeManager::ChallengeManager() {
    if (LevelIndex() >= unlockAtLevel) CheckState();
}

bool ChallengeManager::IsAvailable() {
    return IsEventOpen(HomeScreenLiveOps::Challenge, unlockAtLevel) && GameInitializer::Instance().hasPurchase;
}

QDateTime ChallengeManager::activeEndDate() const {
    return StoredDate(activeEndDateKey);
}

QDateTime ChallengeManager::claimEndDate() const {
    return StoredDate(claimEndDateKey);
}

void ChallengeManager::CheckState() {
    const QDateTime now = DeviceClock::Now();
    const QDateTime end = StoredDate(endDateKey);
    // A prize won under a clock that stood ahead can still be claimed.
    const bool awaitsClaim = IsDone() && !DeviceStore::Load(isRewardedKey, false);
    if (end <= now || (LiesTooFarAhead(end, eventDuration * 86400LL) && !awaitsClaim)) SetupNewEvent(now);

    // Rewarded is asked first because the done flag stays set after a claim; the other way round,
    // a claimed prize would wait to be claimed again.
    if (DeviceStore::Load(isRewardedKey, false)) {
        state = Ended;
    } else if (IsDone()) {
        state = now < claimEndDate() ? WaitForclaim : Ended;
    } else {
        state = now < activeEndDate() ? Active : Ended;
    }
}

void ChallengeManager::SetupNewEvent(const QDateTime& now) {
    // Cycles are counted from the start, not from the player's first visit. On day 4, 4 % 3 = 1,
    // so the end is two days on, at the midnight that begins day 6. The active part ended as day 4
    // began, so a player who arrives then finds the challenge Ended.
    const QDate end = now.date().addDays(eventDuration - WholeDaysSinceStart(now) % eventDuration);
    DeviceStore::Save(endDateKey, end.startOfDay(DeviceClock::Zone()));
    DeviceStore::Save(activeEndDateKey, end.addDays(activeDuration - eventDuration).startOfDay(DeviceClock::Zone()));
    DeviceStore::Save(claimEndDateKey, end.startOfDay(DeviceClock::Zone()));
    DeviceStore::Save(isRewardedKey, false);
    DeviceStore::Save(isDoneKey, false);
    ServiceLocator::Find<StatManager>().StartStreak(winStat);
    ServiceLocator::Find<NotificationManager>().RegisterNotification(
        "نلکا یه چالش یه روزه گذاشته 🤓", "عههه رفیییییق، لو نده دیگه بزار سورپرایز شن 😒",
        end.startOfDay(DeviceClock::Zone()), "CHALLENGE-START");
}

void ChallengeManager::UpdateStreak() {
    if (state != Active) return;
    ServiceLocator::Find<StatManager>().AddStat(winStat, 1);
    // The done check keeps the reminder to one for each cycle. The state stays Active here until
    // CheckState next runs.
    if (IsDone() || Streak() < targetStreak) return;
    ServiceLocator::Find<NotificationManager>().RegisterNotification(
        "جایزه‌ات آمادست",
        "برندگان مشخص شدن🔥 چالش دیروز تو بردی😎 \r\n"
        " فقط چند ساعت وقت داری جایزشو دریافت کنی.",
        QDateTime(claimEndDate().date().addDays(-1), QTime(20, 0)), claimReminderKey);
    DeviceStore::Save(isDoneKey, true);
}

void ChallengeManager::SetLoseLevel() {
    DeviceStore::Save("POPUP-CHALLENGE-LAST-LOSE-LEVEl", LevelIndex() + 1);
}

bool ChallengeManager::Claim() {
    if (state != WaitForclaim) return false;
    // Saved before the rewards go out, so that an interruption between the two does not leave the
    // prize open to a second claim.
    DeviceStore::Save(isRewardedKey, true);
    GiverRewards(data.Prize(), channel, GameInitializer::Instance().rewardedChallenge);
    ServiceLocator::Find<ProfileManager>().AddStat(ProfileStats::challangeDone, 1);
    ServiceLocator::Find<NotificationManager>().CancelNotification(claimReminderKey);
    Report("Claim ");
    // Moves the state on to Ended, or into a new cycle if the end has passed or lies too far
    // ahead, as nothing awaits a claim now.
    CheckState();
    return true;
}

int ChallengeManager::Streak() const {
    // Once done, the streak reads as full whatever the counter does afterwards.
    return IsDone() ? targetStreak : ServiceLocator::Find<StatManager>().GetStreak(winStat);
}

bool ChallengeManager::IsStreakAtStake() const {
    return state == Active && !IsDone() && Streak() > 0;
}

void ChallengeManager::Report(const QString& action) {
    // The trailing spaces in the names are sent as they stand, so trimming them would change what
    // is reported. The level is sent counted from 1.
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("LiveOps", "Challenge ", action,
                                                          QString::number(LevelIndex() + 1));
}

}  // namespace nelka
