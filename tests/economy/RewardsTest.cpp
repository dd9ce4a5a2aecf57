/*
 * Grants rewards through the managers and reads the results back from the wallet, the power-up
 * stock, the running periods and the reported events. Managers come from Find and keep their state
 * through a test, so later checks build on earlier grants. To reach a limit, the tests move the
 * clock with PassMinutes or write saved values directly.
 */
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardManager.h"
#include "economy/update_reward/UpdateRewardManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Assets.h"
#include "engine/Persian.h"
#include "engine/Time.h"
#include "play/powerups/PowerupManager.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using enum BundleRewardType;

struct Rewards : EconomyTest {
    // Cuts off and does not round: a period one second short of 40 minutes, 2399 seconds, reads as
    // 39.
    static qint64 MinutesUntil(const QDateTime& end) { return DeviceClock::Now().secsTo(end) / 60; }
    static int Coins() { return Find<CurrencyManager>().GetCurrency(CurrencyType::COIN); }
};

TEST_F(Rewards, EveryTypeReachesItsOwnStockAndHasAPicture) {
    // Each type is granted ten times its own number, so a reward that lands in the wrong stock
    // shows up as a wrong amount. 99 lies outside the enum and must pass through without effect.
    RewardList rewards{{BundleRewardType(99), 1}};
    for (const BundleRewardType type : EnumValues<BundleRewardType>()) {
        rewards.push_back({type, 10 * int(type)});
        EXPECT_EQ(Assets::Exists("art/" + RewardData::GetIcon(type) + ".svg"), type != None) << int(type);
    }
    Find<RewardManager>().AddRewards(rewards, "Others");

    const PowerupManager& stock = Find<PowerupManager>();
    EXPECT_EQ(stock.GetCount(Powerups::Shuffle), 10);
    EXPECT_EQ(stock.GetCount(Powerups::Stash), 20);
    EXPECT_EQ(stock.GetCount(Powerups::Undo), 30);
    EXPECT_EQ(MinutesUntil(Find<EnergyManager>().GetFinishTime()), 40);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(MinutesUntil(Find<MultiplyingRewardManager>().GetFinishDate()), 60);
    // Grants are multiples of ten, so 71 here, and 121, 131 and 141 below, hold one more than was
    // granted.
    EXPECT_EQ(stock.GetCount(Powerups::Magnet), 71);
    EXPECT_EQ(MinutesUntil(stock.GetLimitedEnd(Powerups::Shuffle)), 80);
    EXPECT_EQ(MinutesUntil(stock.GetLimitedEnd(Powerups::Stash)), 90);
    EXPECT_EQ(MinutesUntil(stock.GetLimitedEnd(Powerups::Undo)), 100);
    EXPECT_EQ(MinutesUntil(stock.GetLimitedEnd(Powerups::Magnet)), 110);
    EXPECT_EQ(stock.GetPreboosterAmount(PreBoosterType::Kite), 121);
    EXPECT_EQ(stock.GetPreboosterAmount(PreBoosterType::Spring), 131);
    EXPECT_EQ(stock.GetPreboosterAmount(PreBoosterType::ExtraSlot), 141);
    // One event for each of the fourteen real types; None and 99 leave none.
    EXPECT_EQ(Reported("resource").size(), 14);
}

TEST_F(Rewards, APaidPackIsNoResourceEvent) {
    Find<RewardManager>().AddRewards({{Coin, 100}, {Shuffle, 2}}, "Purchase", false);
    EXPECT_EQ(Coins(), 100);
    EXPECT_THAT(Reported("resource"), testing::IsEmpty());
}

TEST_F(Rewards, RewardsAreDoubledUntilTheVeryEndOfThePeriod) {
    MultiplyingRewardManager& doubling = Find<MultiplyingRewardManager>();
    doubling.SetUpNewStreakEvent(30);
    // The second period is added to the first, 30 + 30 = 60 minutes. At 59 rewards still count
    // double; at exactly 60 the factor is 1 again.
    doubling.SetUpNewStreakEvent(30);
    PassMinutes(59);
    EXPECT_EQ(doubling.MultiplayerAmount(), 2);
    PassMinutes(1);
    EXPECT_EQ(doubling.MultiplayerAmount(), 1);
}

TEST_F(Rewards, TheUpdateGiftIsDueOncePerNewerVersionFromTheThirdLevel) {
    UpdateRewardManager& gift = Find<UpdateRewardManager>();
    const int running = game->gameData.clientVersionCode;
    const auto isDue = [&](int recorded, int levelIndex) {
        DeviceStore::Save("SAVE-THE-CURRENT-VERSION-CODE", recorded);
        DeviceStore::Save("LEVEL_PROGRESS", levelIndex);
        return gift.IsRewardDue();
    };
    // A recorded 0 or a newer version gives no gift. Level indexes count from 0, so 1 is the
    // second level and too early, while 2 is the third.
    EXPECT_FALSE(isDue(0, 9));
    EXPECT_FALSE(isDue(running + 1, 9));
    EXPECT_FALSE(isDue(running - 1, 1));
    EXPECT_TRUE(isDue(running - 1, 2));

    // Starts from the due state that the last isDue call saved; the grant itself must end it.
    gift.GrantReward();
    EXPECT_FALSE(gift.IsRewardDue());
    EXPECT_GT(Coins(), 0);
    EXPECT_THAT(Reported("design"), testing::IsSupersetOf({"Special_Reward:Update_Reward:Open:0:3",
                                                           "Special_Reward:Update_Reward:Claim:1:3"}));
}

TEST(RewardAmount, TimedRewardsReadInWholeHoursOrElseInMinutes) {
    // 90 is no multiple of 60 and stays in minutes, while 120 becomes 2 hours. Kite and Magnet are
    // counted, not timed, so their amounts stay plain numbers.
    const std::pair<BundleReward, QString> cases[] = {
        {{Multiple, 90}, "دقیقه ۹۰"}, {{LTUndo, 120}, "ساعت ۲"}, {{Kite, 120}, "۱۲۰"}, {{Magnet, 60}, "۶۰"}};
    for (const auto& [reward, text] : cases) EXPECT_EQ(WithoutDirectionMarks(RewardAmountText(reward)), text);
}

}  // namespace
}  // namespace nelka
