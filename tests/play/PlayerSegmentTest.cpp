/*
 * Checks what makes levels harder or easier for a player, read as extra faces, reported events and
 * stored counters. The tests place the player by writing the stored progress, move the device
 * clock and restart the app to begin a new session. Level indexes count from 0, while the reports
 * and the names of the tests count from 1, so index 15 is the sixteenth level. Difficulty grades
 * and continue offers are checked as plain values, without the app.
 */
#include <gmock/gmock.h>

#include "core/EventBroker.h"
#include "core/StatManager.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "play/bubble/BubbleManager.h"
#include "play/flow/LevelStats.h"
#include "play/lose/ContinueOffer.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/save/SaveAndLoadData.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using enum DifficultyStates;

class PlayerSegmentTest : public EconomyTest {
protected:
    static PlayerSegmentManager& Segments() { return Find<PlayerSegmentManager>(); }
    static void StandAt(int levelIndex) { DeviceStore::Save(SaveAndLoadData::levelProgressID, levelIndex); }
    static int ExtraFacesAt(int levelIndex) {
        StandAt(levelIndex);
        return Segments().ExtraFaces(levelIndex);
    }

    // Leaves the app, lets the hours pass and starts it again, so that the new session follows a
    // break of that length.
    void ComeBackAfter(int hours) {
        loop.focusChanged.Raise(false);
        loop.Run(0.1);
        PassMinutes(hours * 60);
        KillAndStart();
    }
};

TEST_F(PlayerSegmentTest, OnFireBeginsAtTheSixteenthLevelAndAPurchaseCoolsItForTwenty) {
    EXPECT_EQ(ExtraFacesAt(14), 0);
    EXPECT_EQ(ExtraFacesAt(15), 1);
    EXPECT_EQ(ExtraFacesAt(40), 1);
    Find<PurchaseManager>().purchased.Raise({});
    // The purchase was made at index 40, so index 40 + 20 = 60 is still cool and 61 is the first
    // to burn again, reported as level 62.
    EXPECT_EQ(ExtraFacesAt(60), 0);
    EXPECT_EQ(ExtraFacesAt(61), 1);
    EXPECT_THAT(
        Reported("design").filter("Onfire"),
        testing::ElementsAre("Segmentation:Onfire:StartOnfire:16", "Segmentation:Onfire:ExitOnfireOnPurchase:40-45",
                             "Segmentation:Onfire:Resistance:40-45", "Segmentation:Onfire:StartOnfire:62"));
}

TEST_F(PlayerSegmentTest, OnlyALongBreakAfterALossBlessesTheNextSession) {
    StandAt(30);
    ComeBackAfter(9);
    // Nine hours away change nothing without a loss: the extra face of being on fire remains.
    EXPECT_EQ(ExtraFacesAt(30), 1);
    Find<StatManager>().AddStat(LevelAttempts::LevelTryAttemptsForShopEvent, 1);
    // With a failed attempt on record, seven hours are still too short a break, and nine are
    // enough.
    ComeBackAfter(7);
    EXPECT_EQ(ExtraFacesAt(30), 1);
    ComeBackAfter(9);
    EXPECT_EQ(ExtraFacesAt(30), -1);
    Segments().EndSessionBlessPro();
    // The end of the blessing leads to 0 and not back to the extra face of before.
    EXPECT_EQ(ExtraFacesAt(30), 0);
}

TEST_F(PlayerSegmentTest, HellfireTakesTwentyFiveWinsAndPausesForFiveOnceItIsActive) {
    StandAt(98);
    std::vector<int> burning;
    for (int wins = 1; wins <= 32; ++wins) {
        Segments().SetHellFireLevelCompletion();
        if (Segments().isOnHellFire()) burning.push_back(wins);
    }
    // The 25th win lights it, wins 26 to 30 are the pause of five, and it burns again from the
    // 31st.
    EXPECT_EQ(burning, (std::vector{25, 31, 32}));
}

TEST_F(PlayerSegmentTest, WinsOfASessionUnderAClockFarAheadCountInNoDayOnceItIsRight) {
    const QDateTime now = DeviceClock::Now();
    const auto winAfter = [&](int wins, const QDateTime& time) {
        DeviceClock::Simulate(time);
        KillAndStart();
        StandAt(98);
        while (wins-- > 0) {
            // A win has to be given to both counters, as each keeps its own count.
            Segments().SetHellFireLevelCompletion();
            Segments().AddHellfireStatV3();
        }
        loop.Run(1);
    };
    const auto secondCounter = [] { return DeviceStore::Load("DIFFICULTY-CONTROL-HELLFIRE-LEVEL-COUNT-V3", 0); };
    // Wins in 2100 are of a day that has not come: the next day begins with the clock put right.
    const QDateTime nextDay = now.addDays(1);
    winAfter(24, QDateTime(QDate(2100, 6, 1), QTime(12, 0), DeviceClock::Zone()));
    winAfter(1, nextDay);
    // The 24 wins of 2100 and this one would make 25 if the earlier ones still counted.
    EXPECT_FALSE(Segments().isOnHellFire());
    EXPECT_EQ(secondCounter(), 0);
    EXPECT_EQ(DeviceStore::Load("LAST-DAILY-LEVEL-REFRESH-TIME", QDateTime()), nextDay);

    // An hour later on that day, 24 more make the day's twenty-fifth win.
    winAfter(24, nextDay.addSecs(3600));
    EXPECT_TRUE(Segments().isOnHellFire());
    // The win that opened the day left this counter at 0, so after the day's 25 wins it stands at
    // 24, although hellfire already burns.
    EXPECT_EQ(secondCounter(), 24);
}

TEST_F(PlayerSegmentTest, TheBubbleCountsFromLevel101AndCursesEverySecondLevel) {
    BubbleManager& bubble = Find<BubbleManager>();
    DeviceStore::Save("BUBBLE-ACTIVE-STATE", true);
    for (int index = 99; index <= 102; ++index) {
        StandAt(index);
        bubble.AddBubbleStreak();
    }
    // Of the four wins the one at index 99, level 100, does not count.
    EXPECT_EQ(bubble.GetBubbleStreak(), 3);
    StandAt(104);
    EXPECT_FALSE(Segments().hasBubbleCurse());
    // Index 103 carries the curse that 104 does not, and the report of the lost streak names it as
    // level 104.
    StandAt(103);
    bubble.ResetBubbleStreak();
    EXPECT_EQ(Reported("design").last(), "Bubble:Lose:Streak3:BubbleCurse:104");
    EXPECT_EQ(bubble.GetBubbleStreak(), 0);
}

TEST_F(PlayerSegmentTest, HoursSpentOnTheSameLevelEaseIt) {
    StandAt(121);
    EventBroker::CallOnApplicationFocus();
    EXPECT_EQ(ExtraFacesAt(121), 2);
    // After 37 hours index 121 loses both extra faces, while 123 under the same clock keeps its
    // two: the ease belongs to the level.
    PassMinutes(37 * 60);
    EXPECT_EQ(ExtraFacesAt(121), 0);
    EXPECT_EQ(ExtraFacesAt(123), 2);
}

TEST(DifficultyGradesTest, CursesRaiseTheStateAndBlessingsLowerItWithinTheirLimits) {
    // The first two grades raise the state and the next two lower it. The flag lifts the upper
    // limit from Madness to Ultimate, yet a fourth grade of 3 brings even that down to Normal. A
    // third grade of 1 does not go below Normal by itself.
    const std::vector<std::pair<DifficultyGrades, DifficultyStates>> cases{
        {{0, 0, 0, 0, false}, Normal},   {{3, 3, 0, 0, false}, Madness},    {{3, 3, 0, 0, true}, Ultimate},
        {{3, 3, 3, 0, false}, VeryHard}, {{0, 0, 1, 0, false}, Normal},     {{0, 0, 2, 0, false}, Easy},
        {{0, 0, 3, 0, false}, VeryEasy}, {{3, 3, 0, 1, false}, NormalPlus}, {{3, 3, 0, 3, true}, Normal},
    };
    for (const auto& [grades, state] : cases) EXPECT_EQ(EnumName(grades.State()), EnumName(state));

    Random random(1);
    std::set<int> odd, even;
    // Odd indexes give 3 faces without variation, even ones draw 2 or 3. The fixed seed makes the
    // twenty even draws the same in every run.
    for (int index = 100; index < 140; ++index)
        (index % 2 ? odd : even).insert(ExtraFacesOf(NightmarePlus, index, random));
    EXPECT_EQ(odd, std::set{3});
    EXPECT_EQ(even, (std::set{2, 3}));
}

TEST(ContinueOfferTest, ThePriceDoublesOnceAndRepeatedFailureBringsBoosters) {
    struct Case {
        int levelIndex, attempts, hosts;
        ContinueOffer offer;
    };
    // An offer is the price followed by the numbers of two boosters. At index 26 the price is 120
    // from the fourth attempt on at the latest, and boosters come from the fifth; index 25 gets
    // none even after nine. Boosters need hosts: three hosts get 2 + 1, and none get nothing.
    const Case cases[]{{26, 0, 30, {60, 0, 0}},  {26, 4, 30, {120, 0, 0}},  {25, 9, 30, {120, 0, 0}},
                       {26, 5, 30, {120, 1, 0}}, {26, 6, 30, {120, 1, 1}},  {26, 7, 30, {120, 2, 1}},
                       {26, 10, 3, {120, 2, 1}}, {26, 99, 30, {120, 5, 1}}, {26, 10, 0, {120, 0, 0}}};
    for (const auto& [levelIndex, attempts, hosts, offer] : cases) {
        EXPECT_EQ(ContinueOffer::ForLevel(levelIndex, attempts, hosts), offer) << attempts << " attempts";
    }
}

}  // namespace
}  // namespace nelka
