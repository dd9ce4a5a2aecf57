#pragma once

#include "economy/offers/cards/OffersBundleSetting.h"

namespace nelka {

/// A wide card, in a list.
class BigOfferBundle : public OffersBundleSetting {};

/// A square card on a path that winds through two columns, with an arrow to the next.
class SmallOfferBundle : public OffersBundleSetting {
public:
    void SetUp(OfferCardSetup given) override;
    void ScaleUpArrow() { ScaleTo(arrow, 1, arrowSeconds); }
    void ScaleDownArrow() { ScaleTo(arrow, 0, arrowSeconds); }

private:
    static constexpr double arrowSeconds = 0.2;

    const Node arrow = Child<Node>("arrow");
};

/// The only card of its popup. Nothing follows it, so its claim is short.
class OnePackRewardBundle : public OffersBundleSetting {
    Task AnimationAfterClaim() override;
};

/// A tall card that stays when it is claimed, and gets a check mark.
class VerticleBigBundle : public OffersBundleSetting {
public:
    void SetUp(OfferCardSetup given) override;

private:
    bool IsNextToClaim() const override { return setup.numberOfThisBundle == setup.numberofClaimedBundle; }
    Task AnimationAfterClaim() override;
    Task FloatAway(Node reward);

    const Image checkMark = Child<Image>("checkMark");
};

}  // namespace nelka
