/*
 * Checks the fish race from its start to its payment: rivals' moves, ranks, prizes, reminders and
 * the content table's limits. The fixture keeps the player's level and the rivals in DeviceStore,
 * where the tests change them under a running KoiFishManager and see the change at once. Trusted
 * time reaches the race through TimeManager or as an argument, apart from the device's clock.
 * Begin comes before any call on the race, because the optional is empty until then.
 */
#include <set>

#include "core/time/TimeManager.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "events/fish_race/KoiFishManager.h"
#include "platform/notifications/StoredNotificationCenter.h"
#include "platform/store/DeviceStore.h"
#include "server/save/SaveAndLoadData.h"
#include "social/profile/ProfileManager.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using testing::ElementsAre;

// The level at which the player enters the race. Steps are levels above it, so 3 steps are stored
// as 63.
constexpr int start = 60;

class FishRaceRules : public EconomyTest {
protected:
    FishRaceRules() {
        ServiceLocator::Create<TimeManager>();
        SetSteps(0);
    }

    /// Starts a race whose rivals have these chances, a time step of half an hour and moves of one step.
    void Begin(int levelChance, int hourlyChance) {
        // Equal minimum and maximum leave nothing to chance. The tests pass -1 for rivals that
        // stay where they are and 99 for rivals that take each possible move.
        auto data = LoadContent<KoiFishData>("fish_race.json");
        data.levelBasedProgressMinChance = data.levelBasedProgressMaxcChance = levelChance;
        data.hourlyProgressMinChance = data.hourlyProgressMaxChance = hourlyChance;
        data.minHoursForMove = data.maxHoursForMove = 0.5;
        data.minMovesForLevel = data.maxMovesForLevel = 1;
        race.emplace(data);
        // The level goes back to the start before the race is entered, since a test may call Begin
        // again after raising it.
        SetSteps(0);
        race->EnterActiveState(began);
    }

    static void SetSteps(int steps) { DeviceStore::Save(SaveAndLoadData::levelProgressID, start + steps); }

    // Overwrites the stored rivals. A rival's lane is its index in the list, because the size is
    // read before the element is added.
    static void PlaceRivals(const std::vector<int>& steps) {
        Racers rivals;
        for (const int step : steps) rivals.push_back({.lastProgress = start + step, .orderInUI = int(rivals.size())});
        DeviceStore::Save("KOI-FISH-OPPONENTS-KEY", ToJsonText(rivals));
    }

    // Minutes count from the start of the race, not from the previous call.
    int LeaderAfter(int minutes) {
        Find<TimeManager>().onTimeRecieved(began.addSecs(60 * minutes));
        return Leader();
    }
    int Leader() { return race->GetKoiFishOpponents().front().Position() - start; }

    const QDateTime began = DeviceClock::Now();
    std::optional<KoiFishManager> race;
};

TEST_F(FishRaceRules, EveryPlaceIsHeldOnceAndATieGoesToTheRival) {
    Begin(-1, -1);
    // All five racers stand at 0 steps, and the player loses the tie with each of the four rivals.
    EXPECT_EQ(race->GetPlayerData().rank, 5);
    SetSteps(3);
    EXPECT_EQ(race->GetPlayerData().rank, 1);
    race->EnterFinishedState();
    PlaceRivals({1, 3, 7, 2});
    std::vector<int> ranks, lanes;
    for (const KoiFishOpponentData& racer : race->Standings()) {
        ranks.push_back(racer.rank);
        lanes.push_back(racer.isPlayer ? -1 : racer.orderInUI);
    }
    EXPECT_THAT(ranks, ElementsAre(1, 2, 3, 4, 5));
    // The order is 7, 3, the player's 3, 2 and 1 steps. The rival in lane 1 stands ahead of the
    // player, shown as -1, with the same 3.
    EXPECT_THAT(lanes, ElementsAre(2, 1, -1, 3, 0));
}

TEST_F(FishRaceRules, RivalsMoveForEachWonLevelAndEachWholeTimeStepUntilTheFinish) {
    Begin(99, 99);
    SetSteps(3);
    EXPECT_EQ(Leader(), 3) << "levels count without the clock";
    // 80 minutes hold two whole half hours, so 3 + 2 = 5. Had the remaining 20 minutes been kept,
    // the next call at 100 minutes would find 40 and give a sixth step.
    EXPECT_EQ(LeaderAfter(80), 5) << "and the time is made up for once it is known";
    EXPECT_EQ(LeaderAfter(100), 5) << "the 20 minutes left over were dropped";
    // Saving the positions must also mark their levels and time as used, or the same moves would
    // be added again on the next read.
    race->UpdateOpponentProgress();
    EXPECT_EQ(race->GetKoiFishOpponents().front().lastProgress, start + 5);
    EXPECT_EQ(Leader(), 5);
    race->EnterFinishedState();
    // One more level and 30 half hours would carry the rivals further if a finished race still
    // moved.
    SetSteps(4);
    EXPECT_EQ(LeaderAfter(900), 5);
}

TEST_F(FishRaceRules, OnlyThePodiumOfARaceWithAWinnerIsPaid) {
    // A race needs someone at 10 steps to have a result. With 4 steps against 12, 4, 3 and 1, the
    // tie puts the player third, which still pays 50. In the last row the player leads with 9, but
    // nobody has finished.
    const struct {
        int steps;
        std::vector<int> rivals;
        int coins;
        const char* result;
    } cases[] = {{10, {9, 1, 1, 1}, 200, "PlayerWonFirstPlace"},
                 {10, {10, 1, 1, 1}, 100, "PlayerWonSecondPlace"},
                 {4, {12, 4, 3, 1}, 50, "PlayerWonThirdPlace"},
                 {4, {10, 5, 4, 1}, 0, "AiWon"},
                 {9, {1, 1, 1, 1}, 0, nullptr}};
    for (const auto& [steps, rivals, coins, result] : cases) {
        Begin(-1, -1);
        race->EnterFinishedState();
        SetSteps(steps);
        PlaceRivals(rivals);
        // Reports from earlier rows would otherwise be counted with this row's victory.
        events.clear();
        EXPECT_EQ(race->Settle(began), coins > 0);
        EXPECT_FALSE(race->Settle(began));
        // Read after both calls to Settle, so a second payment would show up here as a doubled
        // amount.
        EXPECT_EQ(game->earnedKoiFishCoins.Take(), coins);
        EXPECT_EQ(race->GetKoiFishState(), coins ? KoiFishState::Cooldown : KoiFishState::Active);
        EXPECT_EQ(race->waitForWinSequence.Get(), coins == 0);
        // The report carries the level after the stored one: 60 + 10 + 1 = 71.
        const QString victory = QString("LiveOps:KoiFish:Victory:%1:%2").arg(result).arg(start + steps + 1);
        EXPECT_EQ(Reported("design").filter("Victory"), result ? QStringList{victory} : QStringList());
    }
    EXPECT_EQ(Find<ProfileManager>().GetStat(ProfileStats::koi_fish_first_wins), 1);
}

TEST_F(FishRaceRules, TheNextRacesReminderSetUnderAClockFarAheadMovesToTheRaceOnceTheClockIsRight) {
    const auto reminders = [] {
        std::vector<QDateTime> times;
        for (const LocalNotification& notification : StoredNotificationCenter::Upcoming()) {
            if (notification.title.contains("ماهی")) times.push_back(notification.fireTime);
        }
        return times;
    };
    Begin(-1, -1);
    race->EnterFinishedState();
    SetSteps(10);
    PlaceRivals({9, 1, 1, 1});
    // The prize is taken with the device's clock in 2100 and the trusted one right: the phone shows the reminder by
    // the device's clock, when the cooldown's hours have passed on it.
    const QDateTime farAhead(QDate(2100, 6, 1), QTime(12, 0), DeviceClock::Zone());
    DeviceClock::Simulate(farAhead);
    ASSERT_TRUE(race->Settle(began));
    // After a paid race the finish date is the end of the cooldown, which is when the next race
    // starts.
    const QDateTime raceStart = race->GetFinishDate();
    // The fire time is the device's now plus the trusted time left until the race. Exactly one
    // reminder may exist, so a new one has to replace the old.
    EXPECT_THAT(reminders(), ElementsAre(farAhead.addSecs(began.secsTo(raceStart))));

    // Ten minutes later the clock is right, and the game starts again: the reminder is for the race's start.
    DeviceClock::Simulate(began.addSecs(600));
    // A new manager has no memory of the settled race and must take the cooldown from the store.
    race.emplace();
    race->RemindOfNextRace(began.addSecs(600));
    EXPECT_THAT(reminders(), ElementsAre(raceStart));
    // A device's clock a minute behind the trusted one shows it at the race's start too, a minute earlier by its own.
    DeviceClock::Simulate(began.addSecs(540));
    // The device stands at 540 seconds and the trusted clock at 600, so adding the time left gives
    // a moment 60 seconds before the race's start.
    race->RemindOfNextRace(began.addSecs(600));
    EXPECT_THAT(reminders(), ElementsAre(raceStart.addSecs(-60)));
}

TEST_F(FishRaceRules, PositionsOffTheLaneAreDrawnAtItsEnds) {
    Begin(-1, -1);
    EXPECT_EQ(race->StepsAt(start - 4), 0);
    EXPECT_EQ(race->StepsAt(start + 12), 10);
}

TEST_F(FishRaceRules, DurationsComeFromTheFirstMatchingBand) {
    // Level 60 lies in both bands and the first one wins, so 5 must not be drawn. Forty draws are
    // plenty for both 24 and 48 to turn up. Level 71 is in no band and gives 0.
    const std::vector<KoiFishTimeData> bands = {{40, 60, {24, 48}}, {60, 70, {5}}};
    std::set<int> drawn;
    for (int draw = 0; draw < 40; ++draw) drawn.insert(KoiFishManager::selectTime(bands, 60));
    EXPECT_THAT(drawn, ElementsAre(24, 48));
    EXPECT_EQ(KoiFishManager::selectTime(bands, 71), 0);
}

TEST_F(FishRaceRules, DamagedRivalsAreReplacedAtTheNextStart) {
    Begin(-1, -1);
    // The text is broken JSON. The new manager must still field four rivals beside the player, all
    // at the starting line.
    DeviceStore::Save("KOI-FISH-OPPONENTS-KEY", QString("[{"));
    race.emplace();
    EXPECT_EQ(race->Standings().size(), 5);
    EXPECT_EQ(LeaderAfter(1), 0);
}

TEST_F(FishRaceRules, ATableWithAGapBetweenItsBandsIsRefused) {
    auto data = LoadContent<KoiFishData>("fish_race.json");
    // Raising the second band's lower end by one leaves a level that no band covers.
    ++data.koiFishCoolDownData[1].minLevel;
    EXPECT_THROW(data.Check(), Failure);
}

TEST_F(FishRaceRules, BandsFromTheUnlockOnAndPrizesThatGrantSomethingAreRequired) {
    using enum BundleRewardType;
    // Each entry breaks one rule on a newly loaded table. Among them, 4 * 7 * 24 + 1 = 673 hours
    // is one more than four weeks, and the largest int is a duration far beyond that limit. The
    // untouched table is checked first, so a refusal comes from the damage.
    const std::function<void(KoiFishData&)> damages[] = {
        [](auto& data) { ++data.koiFishActiveData[0].minLevel; },
        [](auto& data) { data.koiFishCoolDownData.back().maxLevel = 250; },
        [](auto& data) { data.koiFishActiveData[1].hours.clear(); },
        [](auto& data) { data.koiFishActiveData[1].hours.push_back(4 * 7 * 24 + 1); },
        [](auto& data) { data.koiFishCoolDownData[0].hours[0] = std::numeric_limits<int>::max(); },
        [](auto& data) { data.rewards[0].rewards[2].type = Kite; },
        [](auto& data) { data.rewards[1].rewards[1].type = Spring; },
        [](auto& data) { data.rewards[2].rewards[1].type = ExtraSlot; },
        [](auto& data) { data.rewards.pop_back(); },
    };
    EXPECT_NO_THROW(LoadContent<KoiFishData>("fish_race.json").Check());
    for (const auto& damage : damages) {
        auto data = LoadContent<KoiFishData>("fish_race.json");
        damage(data);
        EXPECT_THROW(data.Check(), Failure);
    }
}

}  // namespace
}  // namespace nelka
