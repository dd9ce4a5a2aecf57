#pragma once

#include "economy/rewards/BundleData.h"

namespace nelka {

/// The remote value "shop_ab_test": which catalogue and which offers this player sees.
struct ShopABTestData {
    QString shop_package;
    bool offer_test = false;

    /// A value that is missing or no JSON reads as no test.
    static ShopABTestData Current();
};
NELKA_RECORD(ShopABTestData, shop_package, offer_test)

/// A bundle, and the one that the players of the offer test are sold in its place.
struct TestedBundle {
    BundleData bundle;
    BundleData aBTestBundle;

    const BundleData& Sold() const { return ShopABTestData::Current().offer_test ? aBTestBundle : bundle; }
};
NELKA_RECORD(TestedBundle, bundle, aBTestBundle)

}  // namespace nelka
