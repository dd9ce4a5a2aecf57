#include "economy/offers/popups/Popup_TrueAndTreasured.h"

#include "core/EventBroker.h"
#include "economy/offers/OfferButton.h"
#include "economy/offers/OfferChain.h"
#include "economy/offers/OfferGrants.h"
#include "economy/rewards/display/RewardRows.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

void Popup_TrueAndTreasured::Build() {
    bundle = OfferBundles::Of(offer.offerPanelType).Sold().front().bundleData;
    OfferButton& purchaseButton = Child<OfferButton>("purchaseButton");
    purchaseButton.SetUp(bundle, "Panel_TrueAndTreasured", extras);
    purchaseButton.claimed.Add(*this, &Popup_TrueAndTreasured::Claim);
    Child<RewardRows>("rewardRows").Show(bundle);
    // A bundle that was bought and left unclaimed is counted now.
    ClameAllRewardBundle();
    CountOfBuyOfferAllowedText();
}

void Popup_TrueAndTreasured::Claim() {
    closeButton.SetActive(false);
    EventBroker::CallOnMultipleRewardModifire();
    ClameAllRewardBundle();
}

void Popup_TrueAndTreasured::ClameAllRewardBundle() {
    if (!IsClaimed(bundle)) return;
    DeviceStore::DeleteKey(bundle.persistentDataKey);
    Complete();
}

Popup_Dizi::Popup_Dizi() {
    extras = {OfferGrants::DiziBadge()};
}

}  // namespace nelka
