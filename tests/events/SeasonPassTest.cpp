/*
 * Checks the season pass: when a season ends, what a win earns, how trophies become tiers, and
 * which rewards an account may claim. The fixture opens a season at level 50 on Wednesday 14
 * January 2026, with both the device's and the trusted time at noon. Trophies, claims and account
 * type persist in the manager's saved state until SetUpNewEvent begins another season. Tests move
 * the clock or the level to reach the limits of that season.
 */
#include "core/StatManager.h"
#include "core/startup/GameInitializer.h"
#include "core/time/TimeManager.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "events/common/EventRewards.h"
#include "events/season_pass/TavoPassManager.h"
#include "play/powerups/PowerupManager.h"
#include "server/save/SaveAndLoadData.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using enum TavoPassType;

QDateTime January(int day, int hour = 0) {
    return QDateTime({2026, 1, day}, {hour, 0});
}

class SeasonPass : public EconomyTest {
protected:
    SeasonPass() {
        DeviceStore::Save(SaveAndLoadData::levelProgressID, 50);
        DeviceClock::Simulate(January(14, 12));
        pass.SetUpNewEvent(January(14, 12));
    }

    // Brings the total to exactly this number through a real claim: it stores the total less the
    // claimable trophies, and ClaimTrophie adds those back.
    void ReachTotal(int trophies) {
        PimloSave::Save("TAVO-PASS-TROPHIE-COUNT", trophies - pass.GetClaimableTrophieCount());
        pass.ClaimTrophie();
    }
    // The tier and kind must exist in the table, as the result of the search is dereferenced
    // directly.
    const TavoPassTierData& Row(int tier, TavoPassType kind) const {
        return *std::ranges::find_if(pass.GetTierData().tierData, [&](const TavoPassTierData& row) {
            return row.tierNumber == tier && row.Kind() == kind;
        });
    }
    static int Coins() { return Find<CurrencyManager>().GetCurrency(CurrencyType::COIN); }

    TimeManager& clock = ServiceLocator::Create<TimeManager>();
    TavoPassManager& pass = ServiceLocator::Create<TavoPassManager>();
};

TEST_F(SeasonPass, EndsAtTheNextSaturdayEvenOnADeviceThatLags) {
    // The end is the first Saturday midnight after the later of the two clocks. With the device at
    // the 2nd and trusted time at the 19th, the 19th decides and gives the 24th. A start on a
    // Saturday gets a full week and does not end on the same day.
    const struct {
        QDateTime device, trusted, end;
    } cases[] = {
        {January(10), January(10), January(17)},          // a Saturday
        {January(11, 9), January(11, 9), January(17)},    // a Sunday
        {January(16, 23), January(16, 23), January(17)},  // a Friday
        {January(20), January(12), January(24)},          // the device is ahead
        {January(2), January(19), January(24)},           // it lags
        {January(16, 23), January(17), January(24)},
    };
    for (const auto& [device, trusted, end] : cases) {
        DeviceClock::Simulate(device);
        pass.SetUpNewEvent(trusted);
        EXPECT_EQ(pass.GetFinishDate(), end) << device.toString().toStdString();
    }
}

TEST_F(SeasonPass, LossesLowerTheNextWinAndDoublingRaisesIt) {
    // A win starts out worth 3. Each loss takes one away, but the value stops at 1.
    for (const int left : {2, 1, 1}) {
        pass.SubtractClaimableTrophie();
        EXPECT_EQ(pass.GetClaimableTrophieCount(), left);
    }
    EXPECT_EQ(pass.SettleWin(), 1);
    Find<MultiplyingRewardManager>().SetUpNewStreakEvent(10);
    // The win reports 3 but adds 6 while doubling runs, so the total is 1 + 6 = 7. The value is
    // also back at 3 after the previous win.
    EXPECT_EQ(pass.SettleWin(), 3);
    EXPECT_EQ(PimloSave::Load("TAVO-PASS-TROPHIE-COUNT", 0), 7);
    EXPECT_EQ(Find<StatManager>().LoadStat(TavoPassStats::TavoPassCupsClaimed), 7);
    EXPECT_TRUE(Reported("design").contains("LiveOps:TavoPass:TierUp-Normal:3:51"));
}

TEST_F(SeasonPass, AWinBeforeTheUnlockOrAfterTheEndEarnsNothing) {
    pass.SubtractClaimableTrophie();
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 49);
    EXPECT_EQ(pass.SettleWin(), 0);
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 50);
    // The season ends at this very midnight, so the end itself already counts as over.
    DeviceClock::Simulate(January(17));
    EXPECT_EQ(pass.SettleWin(), 0);
    // A win that earns nothing must leave the lowered value alone and not restore it to 3.
    EXPECT_EQ(pass.GetClaimableTrophieCount(), 2);
    EXPECT_EQ(pass.GetCurrentTierTrophie(), 0);
}

TEST_F(SeasonPass, TierProgressAndCostAgree) {
    const int first = Row(1, PremimumPass).requiredTrophies;
    const int second = Row(2, PremimumPass).requiredTrophies;
    const int last = Row(20, PremimumPass).requiredTrophies;
    // Required trophies are running totals, so tier 2 costs the difference between two rows. Past
    // the table, seven tiers cost 5 each and later ones 10. At last + 200, 35 trophies reach tier
    // 28 and 120 more reach tier 40, where counting stops and the remaining 45 pile up.
    const struct {
        int total, tier, within, cost;
    } cases[] = {
        {first - 1, 1, first - 1, first}, {first, 2, 0, second - first}, {last, 21, 0, 5}, {last + 34, 27, 4, 5},
        {last + 35, 28, 0, 10},           {last + 200, 40, 45, 10},
    };
    for (const auto& [total, tier, within, cost] : cases) {
        ReachTotal(total);
        EXPECT_EQ(pass.GetCurrentTierNumber(), tier) << total;
        EXPECT_EQ(pass.GetCurrentTierTrophie(), within) << total;
        EXPECT_EQ(pass.GetTierTrophie(tier), cost) << total;
    }
}

TEST_F(SeasonPass, ARowIsClaimedOnceASeasonAndOnlyWithItsPass) {
    using enum BattlePassRewardState;
    EXPECT_EQ(pass.GetRewardState(Row(0, PremimumPass)), Locked);
    EXPECT_FALSE(pass.ClaimReward(Row(0, PremimumPass)));
    // The account may have this free row, but tier 2 is not reached yet.
    EXPECT_FALSE(pass.ClaimReward(Row(2, Normal)));
    EXPECT_TRUE(pass.ClaimReward(Row(0, Normal)));
    EXPECT_FALSE(pass.ClaimReward(Row(0, Normal)));
    EXPECT_TRUE(PimloSave::Load("TAVO-PASS-CLAIMNormal0", false));

    pass.PromoteAccount(PremimumPass);
    EXPECT_EQ(pass.GetRewardState(Row(0, Normal)), Claimed);
    // The higher pass also unlocks the lower pass's row, which now waits for trophies alone.
    EXPECT_EQ(pass.GetRewardState(Row(1, BattlePass)), UnClaimable);
    ReachTotal(500);
    EXPECT_TRUE(pass.ClaimReward(Row(20, PremimumPass)));

    // A new season clears the claims.
    pass.SetUpNewEvent(January(17, 1));
    EXPECT_EQ(pass.GetRewardState(Row(0, Normal)), Claimable);
    // The default is true, so a false result shows that the flag was stored as false and not
    // merely absent.
    EXPECT_FALSE(PimloSave::Load("TAVO-PASS-CLAIMPremimumPass20", true));
}

TEST_F(SeasonPass, TheVaultPaysOnlyAPremiumAccountAndOnlyOnce) {
    // Both accounts get the same trophies, 20 past the last row. The second new season finds the
    // vault already settled, so 500 must not become 1000.
    for (const auto& [kind, coins] : {std::pair{BattlePass, 0}, {PremimumPass, 500}}) {
        const int before = Coins();
        pass.PromoteAccount(kind);
        ReachTotal(Row(20, PremimumPass).requiredTrophies + 20);
        pass.SetUpNewEvent(January(17, 1));
        pass.SetUpNewEvent(January(24, 1));
        EXPECT_EQ(Coins() - before, coins);
        EXPECT_EQ(pass.GetAccountType(), Normal);
    }
}

TEST_F(SeasonPass, APurchasePromotesWithNobodyListening) {
    // The callback is empty and must not be called when the purchase completes. The loop then runs
    // two seconds to let it finish.
    pass.PurchasePass(BattlePass, {});
    loop.Run(2);
    EXPECT_EQ(pass.GetAccountType(), BattlePass);
    EXPECT_EQ(Find<EnergyManager>().GetMaxEnergyAmount(), 8);
}

TEST_F(SeasonPass, HandsOverCoinsAndHeartsButGrantsPowerupsAtOnce) {
    using enum BundleRewardType;
    GameInitializer& carrier = GameInitializer::Instance();
    const int coins = Coins();
    const int undos = Find<PowerupManager>().GetCount(Powerups::Undo);
    // Coins and endless energy wait in the carrier, so neither the wallet nor the energy state may
    // change yet. The Undo powerups are counted at once and still appear among the packs.
    GiverRewards({{Coin, 100}, {LTMagnet, 30}, {Undo, 2}, {InfiniteEnergy, 15}, {Kite, 1}}, "RewardTavoPass",
                 carrier.earnedTavoPassCoins);

    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(carrier.earnedTavoPassCoins.Get(), 100);
    EXPECT_EQ(carrier.pendingInfiniteMinutes.Get(), 15);
    EXPECT_NE(Find<EnergyManager>().GetState(), EnergyState::Infinite);
    EXPECT_EQ(Find<PowerupManager>().GetCount(Powerups::Undo), undos + 2);
    // Five rewards leave just two packs. The size is asserted first because the next line indexes
    // into them.
    ASSERT_EQ(carrier.levelChestBundlesWon._powerupPacks.size(), 2u);
    EXPECT_TRUE(carrier.levelChestBundlesWon._powerupPacks[0].isLimitedTime);
    EXPECT_EQ(Reported("resource").filter("RewardTavoPass").size(), 3);
}

TEST(SeasonPassTable, RefusesWhatTheScreensCannotShowOrGrant) {
    // Each entry breaks one rule, such as a row without rewards, a kind that is not accepted, a
    // repeated row, a trophy count out of step, missing rows or a table cut to ten rows.
    const std::function<void(std::vector<TavoPassTierData>&)> damages[] = {
        [](auto& rows) { rows[3].rewards.clear(); },
        [](auto& rows) { rows[2].rewards[0].rewardType = BundleRewardType::Kite; },
        [](auto& rows) { rows[4].rewards[0].rewardType = BundleRewardType::Spring; },
        [](auto& rows) { rows[5].rewards[0].rewardType = BundleRewardType::ExtraSlot; },
        [](auto& rows) { rows.insert(rows.begin() + 2, rows[1]); },  // a second premium row in tier 0
        [](auto& rows) { rows.insert(rows.begin() + 1, rows[0]); },  // a second free row in tier 0
        [](auto& rows) { rows[3].rewards[0].battlePassType = Normal; },
        [](auto& rows) { rows[3].requiredTrophies += 1; },
        [](auto& rows) { rows.erase(rows.begin() + 4, rows.begin() + 6); },
        [](auto& rows) { rows.resize(10); },
    };
    for (const auto& damage : damages) {
        // Loaded again for each entry, so the damage does not add up.
        TavoPassTiers tiers = LoadContent<TavoPassData>("season_pass.json").tavoPassTiers;
        damage(tiers.tierData);
        EXPECT_THROW(tiers.Check(), Failure);
    }
}

}  // namespace
}  // namespace nelka
