/*
 * Checks the server's offer against the clock and this device's purchase count.
 */
#include "economy/offers/RemoteOfferData.h"

#include "engine/Time.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

bool RemoteOfferData::IsOnSale() const {
    return enabled && GrantsAnything(rewards) && IsInWindow(DeviceClock::Now(), startDate, endDate) &&
           PurchasesLeft() > 0;
}

// A negative limit counts as 0. A limit lowered to 2 after 3 purchases gives -1.
int RemoteOfferData::PurchasesLeft() const {
    return std::max(purchaseLimit, 0) - DeviceStore::Load(offerID, 0);
}

void RemoteOfferData::CountPurchase() const {
    DeviceStore::Save(offerID, DeviceStore::Load(offerID, 0) + 1);
}

}  // namespace nelka
