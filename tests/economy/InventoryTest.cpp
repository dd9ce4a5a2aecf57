/*
 * Checks the stock of powerups and boosters: free periods, their announcements, selection and
 * prices. The tests share the manager found by the fixture and change it step by step, so the
 * order of calls within a test matters.
 */
#include "platform/analytics/AnalyticsService.h"
#include "play/powerups/PowerupManager.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

struct Inventory : EconomyTest {
    PowerupManager& stock = Find<PowerupManager>();
};

TEST_F(Inventory, ALimitedTimePowerupIsFreeOncePerLevelWhileItsPeriodRuns) {
    stock.SetLimitedPowerUp(Powerups::Undo, 30);
    EXPECT_TRUE(stock.TryGetLimitedTimePowerup(Powerups::Undo));
    stock.UseLimitedTimePowerup(Powerups::Undo);
    EXPECT_FALSE(stock.TryGetLimitedTimePowerup(Powerups::Undo));

    // Resetting gives the free use back only where a period runs, so Undo alone returns although
    // every type is reset.
    for (const Powerups type : EnumValues<Powerups>()) stock.ResetLimitedTimePowerUp(type);
    for (const Powerups type : EnumValues<Powerups>()) {
        EXPECT_EQ(stock.TryGetLimitedTimePowerup(type).has_value(), type == Powerups::Undo);
    }
    // The end is exclusive: at exactly 30 minutes the period is over.
    PassMinutes(30);
    EXPECT_FALSE(stock.TryGetLimitedTimePowerup(Powerups::Undo));
}

TEST_F(Inventory, OnlyAPeriodThatBeginsOutsideALevelIsAnnounced) {
    stock.SetLimitedPowerUp(Powerups::Stash, 30);
    EXPECT_TRUE(stock.CanShowLimitedTimePanel(Powerups::Stash));
    stock.LimitedTimePanelShown(Powerups::Stash);
    // Prolonging a period that was already announced doesn't announce it again.
    stock.SetLimitedPowerUp(Powerups::Stash, 30);
    game->ChangeGameState(GameStates::InGame);
    stock.SetLimitedPowerUp(Powerups::Magnet, 30);
    for (const Powerups type : allPowerups) EXPECT_FALSE(stock.CanShowLimitedTimePanel(type));
}

TEST_F(Inventory, OnlyOwnedBoostersAreSelectedAndTheStockNeverFallsBelowZero) {
    using enum PreBoosterType;
    stock.ResetPreBooster(Spring);
    stock.AddPreBooster(Kite, -1);
    // Tries every booster; Spring, just reset, isn't owned and stays out of the flags.
    for (const PreBoosterType type : allPreBoosters) stock.SelectPreBooster(type);
    EXPECT_EQ(stock.ActivePreBoosters, Kite | ExtraSlot);

    stock.UsePreBooster(Kite);
    // The first use takes the last Kite and the second finds none, so the amount stays at 0
    // instead of going to -1.
    stock.UsePreBooster(Kite);
    EXPECT_EQ(stock.GetPreboosterAmount(Kite), 0);
    EXPECT_EQ(stock.ActivePreBoosters, ExtraSlot);
    stock.DeselectPreBooster(All);
    EXPECT_EQ(stock.ActivePreBoosters, None);
}

TEST_F(Inventory, ThePriceExperimentRaisesShuffleAndStash) {
    const auto prices = [this] {
        return std::pair(stock.GetPrice(Powerups::Shuffle), stock.GetPrice(Powerups::Stash));
    };
    EXPECT_EQ(prices(), std::pair(20, 45));
    // The override gives the same answer for any key, and prices() asks again on each call, so the
    // second comparison sees 30 and 50.
    AnalyticsService::remoteOverride.Add(listener, [](const QString&) { return Json("sh30_st50"); });
    EXPECT_EQ(prices(), std::pair(30, 50));
}

}  // namespace
}  // namespace nelka
