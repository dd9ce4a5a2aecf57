/*
 * Varies how the cards of an offer are set up and what their claims play. Each SetUp runs the base
 * version first, because that stores the setup read afterwards. The claims end by calling back
 * into the popup, which decides what follows.
 */
#include "economy/offers/cards/OfferCards.h"

#include "core/Call.h"
#include "economy/offers/OfferButton.h"
#include "economy/offers/OfferChain.h"
#include "economy/rewards/display/RewardRows.h"

namespace nelka {
namespace {

constexpr double floatSeconds = 0.6;

}  // namespace

void SmallOfferBundle::SetUp(OfferCardSetup given) {
    OffersBundleSetting::SetUp(std::move(given));
    node.Set("place", setup.numberOfThisBundle);
}

Task OnePackRewardBundle::AnimationAfterClaim() {
    BeginClaim();
    co_await Seconds(0.5);
    Call(setup.ReopenPopupAfterClaimABundle);
}

void VerticleBigBundle::SetUp(OfferCardSetup given) {
    OffersBundleSetting::SetUp(std::move(given));
    // This comes after the base SetUp, which would otherwise show the lock again on a claimed
    // card.
    if (!IsClaimed(setup.bundle.bundleData)) return;
    checkMark.SetFill(1);
    lockImage.SetActive(false);
    purchaseButton.SetActive(false);
    Call(setup.TurnOffCloseButton);
}

Task VerticleBigBundle::AnimationAfterClaim() {
    BeginClaim();
    ScaleTo(purchaseButton.node, 0, 0.5);
    co_await Seconds(dissolveSeconds);
    for (const SingleRewardPack* cell : rewardRows.Cells()) FloatAway(cell->rewardImage);
    // The check mark starts after 0.9 seconds and takes 1.2, so it is full 2.1 seconds after this
    // line.
    PropertyTo(checkMark, "fill", 1, 2 * floatSeconds).SetDelay(1.5 * floatSeconds);
    co_await Seconds(TimeToMoveOn());
    // Card 0 asks for the next one to be unlocked; a later card asks for the popup to be reopened.
    Call(setup.numberOfThisBundle == 0 ? setup.AnimationClaimBundleAndUnlockNextBundle
                                       : setup.ReopenPopupAfterClaimABundle);
}

/// A copy of the reward's picture swells and rises out of the card.
Task VerticleBigBundle::FloatAway(Node reward) {
    const Node copy = Node::Instantiate("ClaimedRewardCopy", node, {{"name", reward.Get("name")}});
    copy.SetScreenPosition(reward.ScreenPosition());
    co_await ScaleTo(copy, 1.3, floatSeconds);
    MoveTo(copy, copy.Position() - QPointF(0, 400), floatSeconds);
    ScaleTo(copy, 0, floatSeconds + 1);
    // The fade takes 0.3 seconds and the copy is destroyed right after it, so the longer rise and
    // shrinking are cut off once it is invisible.
    co_await FadeTo(copy, 0, floatSeconds / 2);
    copy.Destroy();
}

}  // namespace nelka
