/*
 * Checks that counts, streaks and timed entries add up and reach the saved data, which two of the
 * checks read back by key.
 */
#include "core/StatManager.h"

#include "engine/Time.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

struct Stats : ProfileTest {
    StatManager stats;
};

TEST_F(Stats, AStreakCountsFromItsStartAndKeepsItsRecord) {
    stats.AddStat("Wins", 2);
    stats.StartStreak("Wins");
    stats.AddStat("Wins", 1);
    // The 2 wins before StartStreak still hold the record while the new streak stands at 1; two
    // more wins make it 3, which beats that record.
    EXPECT_EQ(std::tuple(stats.LoadStat("Wins"), stats.GetStreak("Wins"), stats.GetStreakRecord("Wins")),
              std::tuple(3, 1, 2));
    stats.AddStat("Wins", 2);
    EXPECT_EQ(stats.GetStreakRecord("Wins"), 3);
    EXPECT_EQ(PimloSave::Load("STREAK-RECORD-Wins", 0), 3);
}

TEST_F(Stats, ATimedStatDropsWhatLeftTheWindowAndStaysInOrderWhenTheClockGoesBack) {
    const QDateTime start = DeviceClock::Now();
    // With a window of 7 days, adding day 8 drops day 0 but keeps day 2; day 5 is then sorted in
    // before day 8.
    for (const int day : {0, 2, 8, 5}) {
        DeviceClock::Simulate(start.addDays(day));
        stats.AddTimedStat("Wins", day, 7);
    }
    const auto entries = FromJsonText<std::vector<TimedStatData>>(DeviceStore::Load("TIMED-STAT-Wins7", ""));
    const auto is = [](int value) { return testing::Field(&TimedStatData::statValue, value); };
    EXPECT_THAT(entries.value(), testing::ElementsAre(is(2), is(5), is(8)));
}

}  // namespace
}  // namespace nelka
