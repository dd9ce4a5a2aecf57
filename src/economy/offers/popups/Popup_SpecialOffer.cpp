#include "economy/offers/popups/Popup_SpecialOffer.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/offers/OfferBundles.h"
#include "economy/offers/OfferGrants.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseTexts.h"
#include "economy/rewards/display/RewardRows.h"

namespace nelka {
namespace {

constexpr size_t shownBundle = 3;

}  // namespace

Popup_SpecialOffer::Popup_SpecialOffer() {
    timerFormat = HoursCountdownText;
}

void Popup_SpecialOffer::Build() {
    const std::vector<OffersBundleData> bundles = OfferBundles::Of(offer.offerPanelType).Sold();
    if (bundles.size() > shownBundle) Child<RewardRows>("rewardRows").Show(bundles[shownBundle].bundleData.rewards);
    const std::vector<Button> priceButtons = Children<Button>("priceButton");
    for (size_t i = 0; i < bundles.size(); ++i) {
        const BundleData& bundle = bundles[i].bundleData;
        priceButtons.at(i).SetText(PriceText(bundle));
        priceButtons.at(i).OnClick(*this, [this, bundle] { TryPurchase(bundle); });
    }
}

void Popup_SpecialOffer::TryPurchase(const BundleData& bundle) {
    AudioManager::Play("TAP");
    ServiceLocator::Find<PurchaseManager>().Purchase(
        {bundle, "Popup_SpecialOffer", BundleType::Offer, {OfferGrants::Completion(offer.offerPanelType)}},
        Guard([this](bool, PurchaseFailReason, const BundleData&) { Close(); }));
}

}  // namespace nelka
