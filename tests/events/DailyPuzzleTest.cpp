/*
 * Checks the daily puzzle's calendar, day states, reminders, chests, ad openings and content
 * tables against Persian dates worked out by hand. Tests that depend on the date fix the device
 * clock with SetToday, record wins or openings, and read the result back through newly built
 * managers, so that state has to live outside those objects. The clock is set first because a
 * day's state depends on today as well as on its win.
 */
#include <set>

#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "events/daily_puzzle/MonthChests.h"
#include "events/daily_puzzle/MonthManager.h"
#include "events/daily_puzzle/OpenedDays.h"
#include "platform/notifications/StoredNotificationCenter.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using enum DayState;
using Daily = DailyPazzleManager;

// Its first day is 23 September 2025, so day 9 is 1 October 2025, the date in the store key read
// below.
constexpr PersianMonth mehr{1404, 7};

class DailyPuzzleTest : public EconomyTest {
protected:
    static void SetToday(QDate date) { DeviceClock::Simulate(QDateTime(date, QTime(12, 0))); }

    static void Win(PersianMonth month, int first, int last) {
        for (int day = first; day <= last; ++day) Daily::SetWinStateForEachDay(month.Day(day));
    }

    // Gives the first upcoming reminder whose title contains the text. Without a match the result
    // is an invalid QDateTime, which equals none of the expected times.
    static QDateTime ReminderTime(const QString& title) {
        for (const LocalNotification& reminder : StoredNotificationCenter::Upcoming()) {
            if (reminder.title.contains(title)) return reminder.fireTime;
        }
        return {};
    }
};

TEST_F(DailyPuzzleTest, WeeksStartOnSaturdayAcrossNowruzAndInALeapYear) {
    struct Case {
        QDate first;
        PersianMonth month;
        int blanks, days, weeks;
    };
    // Blanks count the days from Saturday to the month's first day, and weeks round blanks plus
    // days up to full rows: 6 + 31 = 37 cells need 6 rows, while 6 + 29 = 35 fill 5 exactly.
    const Case cases[] = {
        {{2025, 2, 19}, {1403, 12}, 4, 30, 5},  // a Wednesday, and the leap day
        {{2025, 3, 21}, {1404, 1}, 6, 31, 6},   // Nowruz on a Friday
        {{2026, 2, 20}, {1404, 12}, 6, 29, 5},
        {{2026, 3, 21}, {1405, 1}, 0, 31, 5},  // Nowruz on a Saturday
    };
    for (const auto& [first, month, blanks, days, weeks] : cases) {
        SCOPED_TRACE(month.Key().toStdString());
        EXPECT_EQ(PersianMonth::Of(first), month);
        EXPECT_EQ(PersianMonth::Of(first.addDays(-1)), month.Previous());
        EXPECT_EQ(month.Previous().Next(), month);
        // Cells outside the month keep the vector's initial 0, so the blanks at both ends of the
        // grid are compared too.
        std::vector<int> expected(weeks * 7);
        for (int day = 1; day <= days; ++day) expected[blanks + day - 1] = day;
        EXPECT_EQ(MonthManager(month).FillArrayeForCurrantMonth(), expected);
    }
    EXPECT_EQ(PuzzleDateText({2025, 3, 20}), "30 اسفند");
    EXPECT_EQ(PuzzleDateText({2025, 3, 21}), "1 فروردین");
}

TEST_F(DailyPuzzleTest, TheLastPlayableDayIsNeitherWonNorInTheFuture) {
    SetToday(mehr.Day(9));
    EXPECT_EQ(Daily::GetDayState(9, mehr), Today);
    EXPECT_EQ(Daily::GetLastPlayableDay(mehr), 9);
    // A past month without wins is playable up to its last day, and a month still to come gives 0.
    EXPECT_EQ(Daily::GetLastPlayableDay(mehr.Previous()), 31);
    EXPECT_EQ(Daily::GetLastPlayableDay(mehr.Next()), 0);

    // Day 10 is still ahead, yet its win is stored: the stored count reaches 3 while MonthChests
    // counts 2, and the day keeps showing AfterToday.
    Win(mehr, 8, 10);
    EXPECT_EQ(DeviceStore::Load("2025-10-01 00:00:00", 0), 5);
    std::vector<DayState> states;
    for (const auto& [day, state] : MonthManager(mehr).Cells()) {
        if (day >= 6 && day <= 10) states.push_back(state);
    }
    // Day 7 gets the marked state although its month is the current one, because days 8 and 9 are
    // won and it is the latest day left to play.
    EXPECT_EQ(states, (std::vector{BeforeToday, LastDayInLastMonths, WinThisDayGame, WinThisDayGame, AfterToday}));
    EXPECT_EQ(DeviceStore::Load("14047", 0), 3);
    EXPECT_EQ(MonthChests(mehr).wins, 2);

    Win(mehr, 1, 7);
    EXPECT_EQ(Daily::GetLastPlayableDay(mehr), 0);
    EXPECT_FALSE(MonthManager(mehr).IsThisMonthCompleted());
    // Completion follows the stored wins alone: today is still the 9th, but all 30 days now have
    // one.
    Win(mehr, 11, 30);
    EXPECT_TRUE(MonthManager(mehr).IsThisMonthCompleted());
}

TEST_F(DailyPuzzleTest, RemindersFallInThisMonthOrTheNext) {
    constexpr PersianMonth shahrivar{1404, 6}, esfand{1403, 12}, farvardin{1404, 1};
    // SetToday means noon and reminders fire at nine, so on the reminder's own day the hour has
    // passed and it moves to the next month: the 14th still gets the 15th of Shahrivar, the 15th
    // gets the 15th of Mehr.
    const std::array<QDate, 4> cases[] = {
        // today, new month, middle, last days
        {esfand.Day(30), farvardin.Day(1), farvardin.Day(15), farvardin.Day(30)},
        {shahrivar.Day(14), mehr.Day(1), shahrivar.Day(15), shahrivar.Day(29)},
        {shahrivar.Day(15), mehr.Day(1), mehr.Day(15), shahrivar.Day(29)},
        {shahrivar.Day(28), mehr.Day(1), mehr.Day(15), shahrivar.Day(29)},
        {shahrivar.Day(29), mehr.Day(1), mehr.Day(15), mehr.Day(29)},
    };
    for (const auto& [today, first, middle, last] : cases) {
        SetToday(today);
        // The service is built after the date is set, since its reminders must follow from that
        // row's today.
        const Daily service;
        EXPECT_EQ(ReminderTime("ماه جدید"), QDateTime(first, QTime(9, 0)));
        EXPECT_EQ(ReminderTime("وسط ماه"), QDateTime(middle, QTime(9, 0)));
        EXPECT_EQ(ReminderTime("فرصت جبران"), QDateTime(last, QTime(9, 0)));
    }
}

TEST_F(DailyPuzzleTest, ChestsOpenAtTheirMarksAndPayOnce) {
    ServiceLocator::Create<Daily>();
    SetToday(mehr.Day(30));
    // The marks are 3, 9 and 30 wins, at 0.33, 0.66 and 1 on the bar, which is linear between
    // them: 8 wins give 0.33 + 5/6 * 0.33 = 0.605.
    const std::tuple<int, double, int> cases[] = {{0, 0, 0},    {2, 0.22, 0},   {3, 0.33, 1}, {8, 0.605, 1},
                                                  {9, 0.66, 2}, {29, 0.984, 2}, {30, 1, 3}};
    for (const auto& [wins, bar, claimable] : cases) {
        // Days won in earlier rows are won again here and must not count twice. A last day of 0
        // records nothing.
        Win(mehr, 1, wins);
        const MonthChests chests(mehr);
        EXPECT_NEAR(chests.BarValue(), bar, 0.001) << wins;
        for (int chest = 0; chest < 3; ++chest) EXPECT_EQ(chests.CanClaim(chest), chest < claimable) << wins;
    }

    const auto coins = [] { return Find<CurrencyManager>().GetCurrency(CurrencyType::COIN); };
    const int before = coins();
    EXPECT_FALSE(MonthChests(mehr.Previous()).Claim(1));
    EXPECT_TRUE(MonthChests(mehr).Claim(1));
    EXPECT_FALSE(MonthChests(mehr).Claim(1));
    EXPECT_EQ(coins(), before + 150);
    // The key is the month's 14047 followed by the chest's index, 1.
    EXPECT_TRUE(DeviceStore::Load("140471-DAILY-PUZZLE-CHEST-REWARD", false));
}

TEST_F(DailyPuzzleTest, AnAdOpensOneDayUntilMidnight) {
    SetToday(mehr.Day(9));
    OpenedDays().Open(mehr.Day(4));
    EXPECT_EQ(OpenedDays().PlayButtonState(mehr.Day(4)), PlayOrAd::Play);
    EXPECT_EQ(OpenedDays().PlayButtonState(mehr.Day(5)), PlayOrAd::Ad);
    EXPECT_EQ(OpenedDays().PlayButtonState(mehr.Day(9)), PlayOrAd::Play);
    EXPECT_EQ(OpenedDays().PlayButtonState(mehr.Day(10)), PlayOrAd::None);
    // Day 4 was opened on the 9th, so a change of date is enough to ask for an ad again.
    SetToday(mehr.Day(10));
    EXPECT_EQ(OpenedDays().PlayButtonState(mehr.Day(4)), PlayOrAd::Ad);
}

TEST_F(DailyPuzzleTest, EveryDayOfALeapYearHasAFairPuzzleThatItsMonthDoesNotRepeat) {
    constexpr int facesAtUnlock = 19;
    const LevelListDailyPuzzleData table = LevelListDailyPuzzleData::Load();
    for (PersianMonth month{1403, 1}; month.year == 1403; month = month.Next()) {
        std::set<QString> layouts;
        for (int day = 1; day <= month.Days(); ++day) {
            const DailyPuzzleLevelsInformation& puzzle = table.LevelOf(month.Day(day));
            SCOPED_TRACE(puzzle.layout.toStdString());
            const LevelSO level = puzzle.LoadLevel();
            EXPECT_TRUE(layouts.insert(puzzle.layout).second);
            // The time limit must allow at least two seconds for each tile of the first stage.
            EXPECT_GE(puzzle.secondsTime, 2 * level.stageOne.TileCount());
            EXPECT_LE(level.stageOne.typeNumbersToShow, facesAtUnlock);
            EXPECT_FALSE(level.HasSecondStage() || level.goldenTilesNumber > 0 || level.goldenTileMaxAmount > 0);
        }
    }

    // Month 12 of the leap year needs 30 puzzles. The copy loses the last one, and Check must
    // notice although the other days are intact.
    LevelListDailyPuzzleData withoutLeapDay = table;
    withoutLeapDay.dailyPuzzleLevels.back().dailyPuzzleLevelsInformation.pop_back();
    EXPECT_THROW(withoutLeapDay.Check(), Failure);
}

TEST_F(DailyPuzzleTest, AMonthChestNeverDoublesTheRewardsNorHoldsMoreThanItShows) {
    const DailyPuzzleData shipped = DailyPuzzleData::Load();
    EXPECT_NO_THROW(shipped.Check());
    DailyPuzzleData doubling = shipped;
    doubling.secondChestRewards[1].type = BundleRewardType::Multiple;
    EXPECT_THROW(doubling.Check(), Failure);
    DailyPuzzleData crowded = shipped;
    // The added rewards are plain coins, so the list is wrong by its length and not by a reward's
    // kind.
    crowded.firstChestRewards.resize(DailyPuzzleData::mostRewards[0] + 1, {BundleRewardType::Coin, 5});
    EXPECT_THROW(crowded.Check(), Failure);
}

}  // namespace
}  // namespace nelka
