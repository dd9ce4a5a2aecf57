/*
 * Checks that every third win of a streak pays and that a new event or a loss restarts that count,
 * while the longest streak spans events.
 */
#include "events/win_streak/WinStreakManager.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using testing::ElementsAre;

class WinStreakRules : public EconomyTest {
protected:
    /// The coins that each of so many wins earns.
    std::vector<int> Win(int levels) {
        // Taking the coins empties the carrier, so each entry holds one win's pay.
        std::vector<int> coins;
        while (levels-- > 0) {
            streak.SettleWin();
            coins.push_back(game->earnedWinStreakCoins.Take());
        }
        return coins;
    }

    // One minute past the event's full length.
    void OutlastTheEvent() { PassMinutes(WinStreakManager::streakEventDays * 24 * 60 + 1); }

    WinStreakManager streak{{{10, 20, 30}}};
};

TEST_F(WinStreakRules, EveryThirdWinPaysAndTheLastAmountRepeats) {
    EXPECT_EQ(streak.CoinsAt(0), 10);
    EXPECT_THAT(Win(12), ElementsAre(0, 0, 10, 0, 0, 20, 0, 0, 30, 0, 0, 30));
}

TEST_F(WinStreakRules, ANewEventCountsAfreshWhileTheRecordRunsOn) {
    Win(5);
    streak.mustGetNotified.Set(false);
    OutlastTheEvent();
    // Had the count run on from 5, the first of these wins would be the sixth and pay 20. The
    // record does run on: 5 + 3 = 8.
    EXPECT_THAT(Win(3), ElementsAre(0, 0, 10));
    EXPECT_EQ(streak.GetMaxStreak(), 8);
    EXPECT_TRUE(streak.mustGetNotified.Get());
}

TEST_F(WinStreakRules, TheFirstWinAfterALossCountsThoughTheEventBeganInMidStreak) {
    Win(5);
    OutlastTheEvent();
    Win(1);
    // The event began at a streak of 5. After the loss that starting point must go too, or wins 1
    // to 3 would fall below it and pay nothing.
    streak.RestartStreak();
    EXPECT_THAT(Win(3), ElementsAre(0, 0, 10));
    EXPECT_EQ(streak.GetMaxStreak(), 6);
}

}  // namespace
}  // namespace nelka
