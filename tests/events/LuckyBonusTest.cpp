/*
 * Checks the lucky bonus in three parts: the board's odds and covering rules, the content table's
 * limits, and the manager's time window, stakes and prizes. The board tests play directly on a
 * LuckyBoard with a seeded Random. The manager tests share one TimeManager, which supplies the
 * server's time, while the mission number and the window's end pass through DeviceStore.
 */
#include "core/time/TimeManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Failure.h"
#include "events/lucky_bonus/LuckyBonusManager.h"
#include "events/lucky_bonus/board/LuckyBoard.h"
#include "platform/store/DeviceStore.h"
#include "play/powerups/PowerupManager.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

// Plays 20000 boards, taking tiles from the highest index down, and gives the share won. The fixed
// seed repeats the same boards on each run. The spread of such a share is about 0.0035, so the
// 0.015 allowed below is over four times that.
double WinRate(const LevelDetails& layout, int mission) {
    constexpr int boards = 20000;
    Random random(7);
    int won = 0;
    for (int played = 0; played < boards; ++played) {
        LuckyBoard board(layout, mission, random);
        for (int tile = int(layout.TilesDetails.size()) - 1; !board.IsOver(); --tile) board.Take(tile);
        won += board.IsWon();
    }
    return double(won) / boards;
}

TEST(LuckyBoard, IsWonALittleMoreOftenThanLost) {
    LevelDetails layout = LuckyBonusData::Load().levelDetails;
    EXPECT_NEAR(WinRate(layout, 1), 0.65, 0.015);
    EXPECT_NEAR(WinRate(layout, 2), 0.55, 0.015);
    // With room for eight tiles in the deck no board may be lost, so the share is compared
    // exactly.
    layout.deckSlots = 8;
    EXPECT_EQ(WinRate(layout, 2), 1);
}

TEST(LuckyBoard, AHiddenTileWaitsForAnyOneOnIt) {
    Random random(1);
    LuckyBoard board(LuckyBonusData::Load().levelDetails, 0, random);
    EXPECT_FALSE(board.CanTake(0));
    // Being covered does not by itself block a tile: tile 4 can be taken at once, while tile 0
    // must wait.
    ASSERT_TRUE(board.IsCovered(4) && board.CanTake(4));
    board.Take(4);
    EXPECT_FALSE(board.CanTake(4));
    // Tiles 4 and 5 both lie on tile 0. Removing one is enough to make it playable, though it
    // stays covered until the other goes too.
    EXPECT_TRUE(board.IsCovered(0) && board.CanTake(0));
    board.Take(5);
    EXPECT_FALSE(board.IsCovered(0));
}

TEST(LuckyBonusData, RefusesWhatCouldNotBePlayedOrPaid) {
    const std::vector<void (*)(LuckyBonusData&)> faults{
        [](LuckyBonusData& data) { data.levelDetails.TileTypes.pop_back(); },
        [](LuckyBonusData& data) { data.levelDetails.TilesDetails[0].BelowTilesIndex = {8}; },
        [](LuckyBonusData& data) { data.levelDetails.TilesDetails[8].MustBeHidden = true; },
        [](LuckyBonusData& data) { data.LevelRewards.pop_back(); },
        [](LuckyBonusData& data) { data.LevelRewards[1].Cost = 5; },
        [](LuckyBonusData& data) { data.LevelRewards[4].bundleRewards[1].type = BundleRewardType::Magnet; }};
    for (const auto spoil : faults) {
        // The data is loaded anew for each fault, so an earlier one cannot cause the throw.
        LuckyBonusData data = LuckyBonusData::Load();
        spoil(data);
        EXPECT_THROW(data.Check(), Failure);
    }
}

class LuckyBonus : public EconomyTest {
protected:
    // The manager already exists when this body runs, because members are built first. The tests
    // still see mission 13, so the number is read from the store when asked for.
    LuckyBonus() { DeviceStore::Save("LUCKY_BONUS_MISSION", 13); }

    static void SetServerTime(const char* time) {
        ServiceLocator::Find<TimeManager>().onTimeRecieved(QDateTime::fromString(time, Qt::ISODate));
    }
    static QString WindowEnd() { return DeviceStore::Load("LUCKY_BONUS_TIMER", QString()); }
    static int Coins() { return Find<CurrencyManager>().GetCurrency(CurrencyType::COIN); }

    // Declared before the manager, so the clock is created first.
    TimeManager& clock = ServiceLocator::Create<TimeManager>();
    LuckyBonusManager& lucky = ServiceLocator::Create<LuckyBonusManager>();
};

TEST_F(LuckyBonus, TheWindowOpensWithTheServersClockAndKeepsItsEnd) {
    lucky.SetupTimer();
    // Without the server's time a second of waiting must not open a window.
    loop.Run(1);
    EXPECT_EQ(WindowEnd(), "");
    SetServerTime("2026-01-10T12:00:00+03:30");
    loop.Run(0.1);
    // 12:00 at +03:30 is 08:30 UTC, and the window lasts 24 hours from there.
    EXPECT_EQ(WindowEnd(), "2026-01-11T08:30:00Z");

    // 3000 minutes exceed the window's 24 hours, but the server's time is still 30 minutes before
    // the end, and that is what counts.
    PassMinutes(3000);
    SetServerTime("2026-01-11T08:00:00Z");
    lucky.SetupTimer();
    EXPECT_EQ(WindowEnd(), "2026-01-11T08:30:00Z");
    EXPECT_EQ(lucky.minTimer.RemainingSeconds(), 30 * 60);
    EXPECT_EQ(lucky.MissionNumber(), 13);
}

TEST_F(LuckyBonus, AnEndedOrUnreadableWindowStartsTheLadderOver) {
    SetServerTime("2026-01-10T12:00:00Z");
    // One end lies a second in the past and the other is no date. Both give mission 0 and a new
    // window of 24 hours.
    for (const QString end : {"2026-01-10T11:59:59Z", "soon"}) {
        DeviceStore::Save("LUCKY_BONUS_MISSION", 5);
        DeviceStore::Save("LUCKY_BONUS_TIMER", end);
        lucky.mustGetNotified.Set(false);
        lucky.SetupTimer();
        EXPECT_EQ(lucky.MissionNumber(), 0);
        EXPECT_TRUE(lucky.mustGetNotified.Get());
        EXPECT_EQ(WindowEnd(), "2026-01-11T12:00:00Z");
    }
}

TEST_F(LuckyBonus, TheGainMultipliesStakeAndPrizeAndAPrizeIsPaidOnce) {
    const MissionRewardDetails& chest = lucky.Mission();
    // Leaves exactly twice the stake in the wallet. The refused payment of three stakes must take
    // nothing, or the payment of two would fail.
    Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, 2 * chest.Cost - Coins());
    const int undos = Find<PowerupManager>().GetCount(Powerups::Undo);
    EXPECT_FALSE(lucky.TryPay(3));
    EXPECT_TRUE(lucky.TryPay(2));
    EXPECT_EQ(Coins(), 0);

    lucky.Win(2);
    lucky.Claim();
    // The second claim must add nothing, so the coins stay at twice the prize. The mission moves
    // on by one, from 13 to 14.
    lucky.Claim();
    EXPECT_EQ(Coins(), 2 * chest.bundleRewards[0].amount);
    EXPECT_EQ(Find<PowerupManager>().GetCount(Powerups::Undo), undos + 2);
    EXPECT_EQ(lucky.MissionNumber(), 14);
}

}  // namespace
}  // namespace nelka
