#pragma once

#include "economy/offers/popups/OfferPopup.h"
#include "economy/purchase/ExtraGrants.h"
#include "economy/rewards/BundleData.h"

namespace nelka {

/// Sells one bundle. Each purchase is claimed in the popup, counts one completion and closes it.
class Popup_TrueAndTreasured : public OfferPopup {
protected:
    /// What a purchase gives besides the bundle, even if the popup has gone.
    std::vector<ExtraGrant> extras;

private:
    void Build() override;
    void Claim();
    void ClameAllRewardBundle();

    BundleData bundle;
};

class Popup_Fly : public Popup_TrueAndTreasured {};

/// The supporter's offer: each purchase adds to a badge on the player's profile.
class Popup_Dizi : public Popup_TrueAndTreasured {
public:
    Popup_Dizi();
};

}  // namespace nelka
