#pragma once

#include "economy/offers/popups/Popup_ParentForEvents.h"

namespace nelka {

/// A chain whose claimed card dissolves while the others slide up by one slot.
class SlidingOfferPopup : public Popup_ParentForEvents {
protected:
    enum class Cards { Big, Small };
    enum class Length {
        /// One paid bundle and then free ones: once it has begun, the popup stays until all are taken.
        Short,
        /// Paid and free bundles in turn. The card in the last slot waits unseen, and the player can always leave.
        Endless
    };

    SlidingOfferPopup(Cards cardKind, Length length);

private:
    void InstantiateBunldes() override;
    void AnimationClaimBundleAndUnlockNextBundle() override;
    void TurnOffCloseButton() override;
    Task AnimationRemoveAndMovingBundles();
    bool WaitsUnseen(size_t slot) const { return length == Length::Endless && slot + 1 == bundlesParent.size(); }

    const Cards cardKind;
    const Length length;
    SoleTask slide;
};

class Popup_MultipleOffers : public SlidingOfferPopup {
public:
    Popup_MultipleOffers() : SlidingOfferPopup(Cards::Big, Length::Short) {}
};

class Popup_EndlessOffer3Packs : public SlidingOfferPopup {
public:
    Popup_EndlessOffer3Packs() : SlidingOfferPopup(Cards::Big, Length::Endless) {}
};

class Popup_OneTimeOffer : public SlidingOfferPopup {
public:
    Popup_OneTimeOffer() : SlidingOfferPopup(Cards::Small, Length::Short) {}
};

class Popup_EndlessOffer6Packs : public SlidingOfferPopup {
public:
    Popup_EndlessOffer6Packs() : SlidingOfferPopup(Cards::Small, Length::Endless) {}
};

// These differ from their bases in template and bundles alone.
class Popup_EndlessOffer3Packs_High_Value : public Popup_EndlessOffer3Packs {};
class Popup_WelcomeOffer : public Popup_EndlessOffer3Packs {};
class Popup_WelcomeRolling : public Popup_OneTimeOffer {};

}  // namespace nelka
