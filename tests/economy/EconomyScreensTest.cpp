/*
 * Runs the economy's popups, counters and badges on a test screen and compares what they show with
 * what the wallet and the heart manager hold. Most tests change a manager's state, let the loop
 * run so that the display can follow, then find nodes by name and read their text or tap them.
 * Balances and hearts are read from the managers rather than from labels, so a popup that only
 * looks right does not pass.
 */
#include "core/EventBroker.h"
#include "economy/double_reward/DoublingRewardUi.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/energy/EnergyUI.h"
#include "economy/energy/Popup_Energy.h"
#include "economy/rewards/display/Popup_Reward.h"
#include "economy/rewards/display/RewardFlight.h"
#include "economy/wallet/CurrencyCounter.h"
#include "economy/wallet/CurrencyManager.h"
#include "events/season_pass/TavoPassManager.h"
#include "platform/purchases/TestBilling.h"
#include "platform/store/DeviceStore.h"
#include "social/profile/ProfileManager.h"
#include "support/EconomyTest.h"
#include "support/TestScreen.h"

namespace nelka {
namespace {

using enum BundleRewardType;
using enum CurrencyType;
using testing::ElementsAre;

struct EconomyScreens : EconomyTest {
    static Node Scene() { return Display::LayerNode(Layer::Scene); }
    static Node Named(const QString& name) { return Display::Root().Find(name); }
    // Labels hold localized digits and direction marks; both are normalized here so that
    // expectations can be written in plain digits.
    static QString TextOf(const Node& label) { return ToAsciiDigits(WithoutDirectionMarks(As<Label>(label).Text())); }

    // Runs a second before tapping, so each tap also moves the clock that timers and the refill
    // depend on.
    void Tap(const QString& name) {
        loop.Run(1);
        screen.Tap(Named(name));
    }
    void Lose(int hearts) {
        while (hearts-- > 0) energy.LoseEnergy();
    }
    // Gives an invalid date if no start has been stored.
    static QDateTime RefillStart() { return DeviceStore::Load("ENERGY-LOSE-TIME", QDateTime()); }

    CurrencyManager& wallet = Find<CurrencyManager>();
    EnergyManager& energy = Find<EnergyManager>();
    TestScreen screen;
};

TEST_F(EconomyScreens, TheRewardPopupSkipsUnknownTypesIgnoresBackAndGrantsOnce) {
    int claims = 0;
    Popup_Reward& popup = OpenOverlay<Popup_Reward>();
    popup.Setup({{Coin, 50}, {Kite, 1}, {BundleRewardType(77), 1}, {Undo, 1}, {Stash, 1}}, "", "Others",
                [&] { ++claims; });
    std::vector<size_t> rowLengths;
    for (const Node& row : Named("rows").ChildNodes()) rowLengths.push_back(row.ChildNodes().size());
    // Type 77 is dropped and leaves no gap: the four known rewards fill two rows of two.
    EXPECT_THAT(rowLengths, ElementsAre(2, 2));

    screen.Back();
    ASSERT_FALSE(popup.IsClosing());
    Tap("claimButton");
    // Claims a second time straight after the tap; a repeated grant would show as 2 claims and 100
    // coins.
    popup.ClaimReward();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(wallet.GetCurrency(COIN), 50);
}

TEST_F(EconomyScreens, TheHeartBarFollowsTheHeartsAndTheFreeLives) {
    Find<ProfileManager>().FreeHeartData = HeartData{.free_lives = {"Sara"}};
    const EnergyUI& bar = Instantiate<EnergyUI>(Scene());
    EXPECT_EQ(TextOf(Named("heartTimerText")), "تکمیل");
    EXPECT_TRUE(Named("freeLivesBadge").IsActive());
    EventBroker::CallOnUpdateFreeLives();
    EXPECT_FALSE(Named("freeLivesBadge").IsActive());

    Lose(2);
    loop.Run(10.5);
    EXPECT_EQ(TextOf(bar.lifeAmountText), "3");
    // Timers read seconds first: 30 minutes less 10.5 seconds is 29:50 when rounded up, written
    // 50:29.
    EXPECT_EQ(TextOf(Named("heartTimerText")), "50:29");
    screen.Tap(bar.node);
    EXPECT_TRUE(Named("refillButton"));

    energy.SetInifinite(90);
    EXPECT_EQ(TextOf(bar.lifeAmountText), "");
    // The 90 minutes read as 0 seconds, 30 minutes and 1 hour.
    EXPECT_EQ(TextOf(Named("heartTimerText")), "00:30:01");
}

TEST_F(EconomyScreens, ARefillCostsTwoHundredCoins) {
    ServiceLocator::Create<TavoPassManager>();  // the shop offers the pass
    Lose(3);
    const QDateTime refillStart = RefillStart();
    // The first pass has 199 coins, one too few, so the button opens the shop instead. The second
    // adds 1, reaching exactly 200, and the refill goes through.
    for (const int coins : {199, 1}) {
        wallet.UpdateCurrency(COIN, coins);
        screen.coordinator.Clear();
        OpenOverlay<Popup_Energy>();
        EXPECT_FALSE(Named("offerSection").IsActive());
        // Still 2 in the second pass, which shows that the refused refill gave no hearts.
        EXPECT_EQ(energy.GetEnergyAmount(), 2);
        Tap("refillButton");
        EXPECT_EQ(Named("Panel_Shop").IsActive(), coins == 199);
    }
    EXPECT_EQ(energy.GetEnergyAmount(), 5);
    EXPECT_EQ(RefillStart(), refillStart.addSecs(3 * 30 * 60));  // the three hearts move it forward
    EXPECT_EQ(wallet.GetCurrency(COIN), 0);
}

TEST_F(EconomyScreens, TheHeartOfferCanBeTriedAgainAndIsDeliveredEvenIfItsPopupHasGone) {
    TestBilling::outcome = TestBilling::Outcome::Ask;
    Lose(5);
    const QDateTime refillStart = RefillStart();
    OpenOverlay<Popup_Energy>();
    Tap("buyButton");
    Tap("cancelButton");
    loop.Run(0.6);
    EXPECT_EQ(TextOf(Named("messageTXT")), "خرید ناموفق");
    EXPECT_EQ(energy.GetEnergyAmount(), 0);

    loop.Run(1);
    Tap("buyButton");
    // Closes the popup while the payment is still open, so delivery can't depend on the popup
    // being there to receive the answer.
    screen.coordinator.Clear();
    Tap("payButton");
    loop.Run(1);
    EXPECT_EQ(energy.GetEnergyAmount(), 5);
    EXPECT_EQ(RefillStart(), refillStart.addSecs(5 * 30 * 60));
    EXPECT_EQ(wallet.GetCurrency(COIN), 400);
}

TEST_F(EconomyScreens, ACounterCountsUpAsIconsLandAndShowsTheTruthOnceCredited) {
    CurrencyCounter& coins = Instantiate<CurrencyCounter>(Scene(), COIN);
    CurrencyCounter& diamonds = Instantiate<CurrencyCounter>(Scene(), DCURRENCY);
    EXPECT_FALSE(coins.FlyIn(0).IsRunning());

    const Task flight = coins.FlyIn(12);
    diamonds.FlyIn(3, 1);
    loop.Run(0.5);
    EXPECT_EQ(TextOf(diamonds.node), "3");
    loop.Run(1.1);
    EXPECT_FALSE(flight.IsRunning());
    EXPECT_EQ(TextOf(diamonds.node), "4");
    // The landed icons bring the label to 10, not 12: the count during a flight is only
    // approximate, and the wallet's update sets the exact amount.
    EXPECT_EQ(TextOf(coins.node), "10");
    wallet.UpdateCurrency(COIN, 12, "RewardLevel");
    EXPECT_EQ(TextOf(coins.node), "12");
}

TEST_F(EconomyScreens, AFlightWhoseOwnerDiesCallsNothingAndLeavesNothing) {
    const CurrencyCounter& target = Instantiate<CurrencyCounter>(Scene(), COIN);
    auto owner = std::make_unique<Owner>();
    FlyRewards(*owner, {.picture = "rewards/coin",
                        .count = 3,
                        .to = target.node,
                        .onArrival = [](int) { ADD_FAILURE(); },
                        .onComplete = [] { ADD_FAILURE(); }});
    loop.Run(0.7);
    // The owner goes first and the target after it, with icons still under way; the flight must
    // neither reach for the destroyed node nor leave icons on the effects layer.
    owner.reset();
    target.node.Destroy();
    loop.Run(3);
    EXPECT_TRUE(Display::LayerNode(Layer::Effects).ChildNodes().empty());
}

TEST_F(EconomyScreens, TheDoubleRewardBadgeShowsOnlyDuringThePeriod) {
    const Node badge = Instantiate<DoublingRewardUi>(Scene()).node;
    EXPECT_FALSE(badge.IsActive());
    Find<MultiplyingRewardManager>().SetUpNewStreakEvent(65);
    EventBroker::CallOnMultipleRewardModifire();
    EXPECT_TRUE(badge.IsActive());
    // 65 minutes are 1 hour and 5 minutes, again with the seconds first.
    EXPECT_EQ(TextOf(Named("doubleRewardTimerText")), "00:05:01");
    PassMinutes(65);
    loop.Run(1.1);
    EXPECT_FALSE(badge.IsActive());
}

}  // namespace
}  // namespace nelka
