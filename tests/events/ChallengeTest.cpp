/*
 * Moves a simulated clock through the three-day cycles of the challenge and checks its state,
 * dates, streak, prize and reminders. StateAt sets the clock and has the manager catch up before
 * its state is read; Win then adds to the streak. The order of calls matters, since one manager
 * carries its cycle and streak from each moment to the next.
 */
#include "core/StatManager.h"
#include "core/startup/GameInitializer.h"
#include "engine/Time.h"
#include "events/challenge/ChallengeManager.h"
#include "platform/notifications/StoredNotificationCenter.h"
#include "play/flow/LevelStats.h"
#include "server/save/SaveAndLoadData.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using enum ChallengePopupState;

QDateTime October(int day, int hour = 0) {
    // Days are added to the first of the month, so a day past 31 would run on into November.
    return QDateTime(QDate(2024, 10, 1).addDays(day - 1), QTime(hour, 0));
}

class ChallengeTest : public EconomyTest {
protected:
    ChallengePopupState StateAt(const QDateTime& now) {
        DeviceClock::Simulate(now);
        challenge.CheckState();
        return challenge.state;
    }

    void Win(int levels) {
        while (levels-- > 0) challenge.UpdateStreak();
    }

    static int RemindersAt(const QDateTime& time) {
        return int(std::ranges::count(StoredNotificationCenter::Upcoming(), time, &LocalNotification::fireTime));
    }

    ChallengeManager challenge;
};

TEST_F(ChallengeTest, OnlyTheFirstOfEachThreeDaysIsActive) {
    // The rows run in order on one manager. A cycle that ends on the 7th began on the 4th, is
    // active until the 5th begins and is over for the two days left.
    const std::tuple<QDateTime, ChallengePopupState, int> cases[] = {
        {October(4, 15), Active, 7},
        {October(5), Ended, 7},
        {October(7), Active, 10},
        {October(11, 10), Ended, 13},
        {October(15, 23), Ended, 16},
        // Set back: the cycle that ends on the 16th began while the clock stood ahead, and one begins from now.
        {October(4, 15), Active, 7},
        {October(5, 15), Ended, 7},
    };
    for (const auto& [now, state, end] : cases) {
        SCOPED_TRACE(now.toString().toStdString());
        EXPECT_EQ(StateAt(now), state);
        EXPECT_EQ(challenge.claimEndDate(), October(end));
        EXPECT_EQ(challenge.activeEndDate(), October(end - 2));
        // Exactly one, so checking the state again within a cycle must not book the reminder
        // twice.
        EXPECT_EQ(RemindersAt(October(end)), 1);
    }
}

TEST_F(ChallengeTest, ItWakesAtLevelIndexFifteen) {
    DeviceClock::Simulate(October(4, 15));
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 14);
    ChallengeManager tooEarly;
    tooEarly.UpdateStreak();
    EXPECT_EQ(tooEarly.Streak(), 0);
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 15);
    EXPECT_EQ(ChallengeManager().state, Active);
}

TEST_F(ChallengeTest, SixWinsInARowEarnAPrizeThatWaitsUntilTheCycleEnds) {
    StateAt(October(4, 15));
    Win(5);
    // Starts the count again after five wins, so the next five make five and not ten, still one
    // short of a prize.
    Find<StatManager>().StartStreak(ChallengeStats::WinsForChallengeStreak);
    Win(5);
    EXPECT_EQ(StateAt(October(4, 16)), Active);
    EXPECT_FALSE(challenge.Claim());

    Win(2);
    // Four hours before the cycle ends at midnight, while the prize can still be claimed.
    EXPECT_EQ(RemindersAt(October(6, 20)), 1);
    EXPECT_EQ(StateAt(October(4, 17)), WaitForclaim);
    EXPECT_EQ(StateAt(October(6, 23)), WaitForclaim);
    // The end is exclusive: at midnight itself the next cycle is already active, and the unclaimed
    // prize and its streak are gone.
    EXPECT_EQ(StateAt(October(7)), Active);
    EXPECT_EQ(challenge.Streak(), 0);
}

TEST_F(ChallengeTest, AClaimPaysOnceAndEndsItsReminder) {
    StateAt(October(4, 15));
    Win(6);
    StateAt(October(5, 9));
    EXPECT_TRUE(challenge.Claim());
    EXPECT_FALSE(challenge.Claim());
    EXPECT_EQ(GameInitializer::Instance().rewardedChallenge.Get(), 100);
    EXPECT_EQ(RemindersAt(October(6, 20)), 0);
    // A claimed prize no longer waits, so the rest of the cycle counts as ended.
    EXPECT_EQ(StateAt(October(6, 23)), Ended);
}

TEST(ChallengeDataTest, TheCoinsAreTheSecondEntryIfThereIsOne) {
    using enum BundleRewardType;
    const auto check = [](const RewardList& prize) { ChallengeData{{{.rewards = prize}}}.Check(); };
    // A lone Stash passes; a lone Coin, a second entry other than Coin and a third entry are each
    // refused.
    EXPECT_NO_THROW(check({{Stash, 1}}));
    EXPECT_THROW(check({{Coin, 50}}), Failure);
    EXPECT_THROW(check({{Stash, 1}, {Shuffle, 1}}), Failure);
    EXPECT_THROW(check({{Stash, 1}, {Coin, 50}, {Kite, 1}}), Failure);
}

}  // namespace
}  // namespace nelka
