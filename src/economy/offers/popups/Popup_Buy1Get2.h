#pragma once

#include "economy/offers/popups/Popup_ParentForEvents.h"

namespace nelka {

/// Two tall cards side by side: buying the first unlocks the second, which is free.
class Popup_Buy1Get2 : public Popup_ParentForEvents {
    void InstantiateBunldes() override;
    void AnimationClaimBundleAndUnlockNextBundle() override;
    void ReopenPopupAfterClaimABundle() override { OnClameAllRewardsInOffer(); }
    void OnClameAllRewardsInOffer() override;
};

class Popup_Buy1Get2_High_Value : public Popup_Buy1Get2 {};

}  // namespace nelka
