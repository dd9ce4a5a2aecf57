/*
 * Draws the screens for hearts, purchases and rewards. Most are opened straight from code with
 * made-up contents, and the purchase sheet is reached by a tap in the heart popup.
 */
#include "economy/energy/EnergyManager.h"
#include "economy/energy/Popup_Energy.h"
#include "economy/rewards/BundleData.h"
#include "economy/rewards/display/Popup_Reward.h"
#include "economy/update_reward/Popup_UpdateReward.h"
#include "gallery/Gallery.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

using enum BundleRewardType;

void OpenHeartPopup(int heartsLeft) {
    EnergyManager& energy = ServiceLocator::Find<EnergyManager>();
    // Hearts are lost one by one until heartsLeft remain. None are added, so a player who has
    // fewer keeps what they have. Both the count and the givers' names are set before the popup
    // opens.
    for (int hearts = energy.GetEnergyAmount(); hearts > heartsLeft; --hearts) energy.LoseEnergy();
    ServiceLocator::Find<ProfileManager>().FreeHeartData = HeartData{.free_lives = {"سارا", "کیان"}};
    OpenOverlay<Popup_Energy>();
}

}  // namespace

GALLERY(Popup_Energy) {
    OpenHeartPopup(3);
}

GALLERY(Popup_Energy_Offer) {
    OpenHeartPopup(0);
}

GALLERY(TestPurchaseSheet) {
    OpenHeartPopup(0);
    // The purchase mode is set to "ask" before the tap that starts buying.
    game.Run({"purchase ask", "until buyButton", "tap buyButton"});
}

GALLERY(Popup_Reward) {
    OpenOverlay<Popup_Reward>().Setup({{Coin, 1500}, {InfiniteEnergy, 120}, {LTShuffle, 45}, {Kite, 3}, {Multiple, 60}},
                                      "آفرین! رتبه‌ی دوم این هفته مال تو شد.",
                                      "Leaderboard");
}

GALLERY(Popup_UpdateReward) {
    OpenOverlay<Popup_UpdateReward>().Setup();
}

GALLERY(SingleRewardPack) {
    Popup_Reward& popup = OpenOverlay<Popup_Reward>();
    // Fills the popup's rows by hand, to show the kinds of cell side by side: a bundle, then a new
    // row with a gem, a claimed and a locked reward. Cells().back() is the cell just added, so
    // each mark must directly follow its own Add.
    RewardRows& rows = *BehaviourOn<RewardRows>(popup.node.Find("rewardRows"));
    rows.Show(BundleData{.rewards = {{Undo, 2}, {Magnet, 1}, {LTStash, 30}, {Coin, 800}}, .ChestRewardNumber = 3});
    rows.BreakRow();
    rows.AddCell().SetupGem(4);
    rows.Add({Spring, 2});
    rows.Cells().back()->SetClaimed(true);
    rows.Add({ExtraSlot, 1});
    rows.Cells().back()->SetLocked(true);
}

}  // namespace nelka
