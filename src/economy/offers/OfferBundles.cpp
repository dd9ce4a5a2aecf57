/*
 * Loads what a kind of offer sells and picks the list for the player's test group. Check covers
 * both lists, so a mistake in one shows up even on a device that sells from the other.
 */
#include "economy/offers/OfferBundles.h"

#include "economy/purchase/ShopABTestData.h"
#include "engine/Art.h"
#include "engine/Assets.h"

namespace nelka {
namespace {

void CheckList(const std::vector<OffersBundleData>& bundles, const QString& field) {
    Require(!bundles.empty(), field, "is empty");
    for (const auto& [bundle, sprites] : bundles) {
        // OfferChain builds its keys from a bundle's first reward and relies on there being one.
        Require(!bundle.rewards.empty(), field, "a bundle has no rewards");
        // A price of 0 means free, and such a bundle needs no store product.
        Require(bundle.price == 0 || (!bundle.productId.isEmpty() && !bundle.priceString.isEmpty()), field,
                "a paid bundle needs a productId and a priceString");
    }
}

}  // namespace

OfferBundles OfferBundles::Of(OfferPanelType kind) {
    return LoadContent<OfferBundles>("offers/" + EnumName(kind) + ".json");
}

std::vector<OffersBundleData> OfferBundles::Sold() const {
    return ShopABTestData::Current().offer_test ? _aBTestBundles : _bundles;
}

void OfferBundles::Check() const {
    // Otherwise the home button would find out only when it is drawn.
    Require(Art::Exists(icon), "icon", QString("there is no picture '%1'").arg(icon));
    CheckList(_bundles, "_bundles");
    CheckList(_aBTestBundles, "_aBTestBundles");
}

}  // namespace nelka
