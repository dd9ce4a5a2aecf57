/*
 * Checks how tiles earned on the golden track turn into prizes and how a stored cycle end is
 * resumed. Tiles go in through Add, and Collect pays a reached prize and carries the surplus to
 * the next one. The timer test depends on a fixed device clock, because the remaining minutes are
 * counted from it.
 */
#include <set>

#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "events/golden_track/GoldenTrackProgress.h"
#include "play/powerups/PowerupManager.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using enum BundleRewardType;

class GoldenTrack : public EconomyTest {
protected:
    // One batch can reach several prizes, so collecting repeats until the count is below the
    // current target.
    void Earn(int tiles) {
        track.Add(tiles);
        while (track.IsReached()) track.Collect();
    }

    GoldenTrackProgress track{{{{Coin, 25, {10}}, {Undo, 2, {10}}, {Coin, 100, {20, 30, 40}}}}};
};

TEST_F(GoldenTrack, CarriesTheSurplusFromPrizeToPrize) {
    const int coins = Find<CurrencyManager>().GetCurrency(CurrencyType::COIN);
    const int undos = Find<PowerupManager>().GetCount(Powerups::Undo);
    Earn(9);
    // Collecting at 9 of 10 must change nothing.
    track.Collect();
    EXPECT_EQ(track.Index(), 0);
    // The total is 25: two prizes take 10 each, and the 5 left are below the smallest third
    // target, 20.
    Earn(16);
    EXPECT_EQ(track.Index(), 2);
    EXPECT_EQ(track.Count(), 5);
    EXPECT_EQ(Find<CurrencyManager>().GetCurrency(CurrencyType::COIN), coins + 25);
    EXPECT_EQ(Find<PowerupManager>().GetCount(Powerups::Undo), undos + 2);
}

TEST_F(GoldenTrack, TheLastPrizeKeepsItsTargetUntilTheNextCycle) {
    std::set<int> targets;
    for (int cycle = 0; cycle < 30; ++cycle) {
        track.StartNewCycle();
        Earn(20);
        const int target = track.Target();
        // Pays the last prize twice and leaves 1, with the drawn target unchanged.
        Earn(target * 2 + 1);
        EXPECT_EQ(std::tuple(track.Index(), track.Target(), track.Count()), std::tuple(2, target, 1));
        targets.insert(target);
    }
    EXPECT_EQ(targets, (std::set{20, 30, 40}));
}

TEST_F(GoldenTrack, ResumesARunningCycleAndRestartsAnyOther) {
    DeviceClock::Simulate(QDateTime({2026, 1, 10}, {8, 0}, Qt::UTC));
    const struct {
        QString stored;
        int minutes, count;
        QString storedAfter;
    } cases[] = {
        {"2026-01-10T09:30:40Z", 90, 4, "2026-01-10T09:30:00Z"},
        {"2026-01-10T08:00:30Z", 0, 4, "2026-01-10T08:00:00Z"},
        {"2026-01-10T07:59:59Z", 2880, 0, "2026-01-12T08:00:00Z"},
        {"soon", 2880, 0, "2026-01-12T08:00:00Z"},
    };
    for (const auto& [stored, minutes, count, storedAfter] : cases) {
        track.ResetTrack();
        Earn(4);
        DeviceStore::Save("GoldenTrackTimer", stored);
        EXPECT_EQ(track.ResumeCycle(), minutes) << stored.toStdString();
        EXPECT_EQ(track.Count(), count);
        EXPECT_EQ(DeviceStore::Load("GoldenTrackTimer", QString()), storedAfter);
    }
}

}  // namespace
}  // namespace nelka
