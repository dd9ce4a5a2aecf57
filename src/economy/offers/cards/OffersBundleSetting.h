#pragma once

#include "economy/offers/OfferBundles.h"
#include "engine/Behaviour.h"

namespace nelka {

class OfferButton;
class RewardRows;

/// What a popup tells a card, and how the card answers. A callback that is not given is skipped.
struct OfferCardSetup {
    OffersBundleData bundle;
    /// Its place among the cards, and the bundles of the offer that were claimed when the cards were built.
    int numberOfThisBundle = 0;
    int numberofClaimedBundle = 0;
    double timeForMovingOneBundle = 0.02;

    /// The bundle has been bought, or its claim has begun.
    std::function<void()> TurnOffCloseButton;
    /// The claimed card is dissolving.
    std::function<void()> AnimationClaimBundleAndUnlockNextBundle;
    /// The claim is over.
    std::function<void()> ReopenPopupAfterClaimABundle;
};

/// The card of one bundle in an offer: its rewards, its button, and a lock while an earlier bundle is unclaimed.
/// It lives until its popup builds the cards anew, which happens after every claim.
class OffersBundleSetting : public Behaviour {
public:
    OffersBundleSetting();

    virtual void SetUp(OfferCardSetup given);
    void BreakLock();

    /// How many slides the wait before a rebuild is cut by. Near the end of a long chain fewer cards are left to move.
    static double DelayNumber(int claimedBundles);

protected:
    virtual bool IsNextToClaim() const { return setup.numberOfThisBundle == 0; }
    virtual Task AnimationAfterClaim();
    void BeginClaim();
    /// The authored time in which the other cards move and the next lock breaks.
    double TimeToMoveOn() const;

    static constexpr double dissolveSeconds = 0.8;

    OfferCardSetup setup;
    RewardRows& rewardRows;
    OfferButton& purchaseButton;
    const Animator lockImage = Child<Animator>("lockImage");

private:
    void LockSetting();
};

}  // namespace nelka
