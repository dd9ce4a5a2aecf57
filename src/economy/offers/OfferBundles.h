#pragma once

#include "economy/offers/OfferPanelType.h"
#include "economy/rewards/BundleData.h"

namespace nelka {

/// Which of its popup's and its card's backgrounds a bundle is shown on.
struct OffersSpritesData {
    int bgPopup = 0;
    int bgBundle = 0;
};
NELKA_RECORD(OffersSpritesData, bgPopup, bgBundle)

struct OffersBundleData {
    BundleData bundleData;
    OffersSpritesData offersSpritesData;
};
NELKA_RECORD(OffersBundleData, bundleData, offersSpritesData)

/// What one kind of offer sells.
struct OfferBundles {
    /// The picture on its home button.
    QString icon;
    std::vector<OffersBundleData> _bundles;
    std::vector<OffersBundleData> _aBTestBundles;

    static OfferBundles Of(OfferPanelType kind);
    /// The list for this player's test group.
    std::vector<OffersBundleData> Sold() const;
    void Check() const;
};
NELKA_RECORD(OfferBundles, icon, _bundles, _aBTestBundles)

}  // namespace nelka
