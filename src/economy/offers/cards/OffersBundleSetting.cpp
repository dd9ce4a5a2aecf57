/*
 * Runs one bundle's card from setup to claim. The button reports a purchase and then a claim
 * through its two signals, and the card answers through the callbacks in its setup.
 * AnimationAfterClaim is virtual, so a claim plays the derived card's version.
 */
#include "economy/offers/cards/OffersBundleSetting.h"

#include "core/Call.h"
#include "core/EventBroker.h"
#include "economy/offers/OfferButton.h"
#include "economy/rewards/display/RewardRows.h"

namespace nelka {

OffersBundleSetting::OffersBundleSetting()
    : rewardRows(Child<RewardRows>("rewardRows")), purchaseButton(Child<OfferButton>("purchaseButton")) {
    purchaseButton.bought.Add(*this, [this] { Call(setup.TurnOffCloseButton); });
    purchaseButton.claimed.Add(*this, [this] { AnimationAfterClaim(); });
}

void OffersBundleSetting::SetUp(OfferCardSetup given) {
    // The setup is stored first because LockSetting asks IsNextToClaim, which reads it.
    setup = std::move(given);
    node.Set("background", setup.bundle.offersSpritesData.bgBundle);
    rewardRows.Show(setup.bundle.bundleData);
    purchaseButton.SetUp(setup.bundle.bundleData, "Panel_Shop");
    LockSetting();
}

void OffersBundleSetting::LockSetting() {
    lockImage.SetActive(!IsNextToClaim());
    purchaseButton.SetInteractable(IsNextToClaim());
}

void OffersBundleSetting::BreakLock() {
    lockImage.Play(lockImage.Get("clipName").toString());
}

void OffersBundleSetting::BeginClaim() {
    Call(setup.TurnOffCloseButton);
    EventBroker::CallOnMultipleRewardModifire();
}

Task OffersBundleSetting::AnimationAfterClaim() {
    BeginClaim();
    rewardRows.ClaimAll();
    FadeTo(node, 0, dissolveSeconds).SetEase(Ease::InQuad);
    // Only the button's 0.4 seconds are awaited, so the next bundle is unlocked halfway through
    // the card's fade of 0.8.
    co_await ScaleTo(purchaseButton.node, 0, dissolveSeconds / 2).SetEase(Ease::InCubic);
    Call(setup.AnimationClaimBundleAndUnlockNextBundle);
    co_await Seconds(TimeToMoveOn() - setup.timeForMovingOneBundle * DelayNumber(setup.numberofClaimedBundle));
    Call(setup.ReopenPopupAfterClaimABundle);
    Destroy();
}

double OffersBundleSetting::TimeToMoveOn() const {
    return node.Get("timeForMovingAllBundles").toDouble() + node.Get("extraTimeForBreakTheLock").toDouble();
}

// From 0 to 26 claimed bundles this gives 1, then one more per bundle up to 6 at 31. With 28
// claimed and 0.02 seconds per slide, the wait is 3 * 0.02 = 0.06 seconds shorter.
double OffersBundleSetting::DelayNumber(int claimedBundles) {
    if (claimedBundles < 0 || claimedBundles > 31) return 0.1;
    return std::max(claimedBundles - 25, 1);
}

}  // namespace nelka
