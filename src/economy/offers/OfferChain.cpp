/*
 * Tracks progress through an offer by markers on the device, one key for each bundle. The
 * constructor must write the keys before anything asks about claims, since IsClaimed and
 * MarkAsClaimed find a marker by the key in the bundle. Progress is read from the device on each
 * question and not kept in the chain.
 */
#include "economy/offers/OfferChain.h"

#include "platform/store/DeviceStore.h"

namespace nelka {

void MarkAsClaimed(const BundleData& bundle) {
    if (bundle.oneTime) DeviceStore::Save(bundle.persistentDataKey, true);
}

bool IsClaimed(const BundleData& bundle) {
    // Only the key's presence counts, not the value saved under it.
    return DeviceStore::KeyExists(bundle.persistentDataKey);
}

OfferChain::OfferChain(OfferPanelType kind, std::vector<OffersBundleData> bundles, const QDateTime& finishTime)
    : bundles(std::move(bundles)) {
    PersistantDataKeySave(kind, finishTime);
}

/// The finish time is part of each key, so a new window starts with no marker.
void OfferChain::PersistantDataKeySave(OfferPanelType kind, const QDateTime& finishTime) {
    for (size_t i = 0; i < bundles.size(); ++i) {
        BundleData& bundle = bundles[i].bundleData;
        const BundleReward& first = bundle.rewards.front();
        // Bundle 0 with 3 rewards, the first of amount 100, gets the kind, "3rewards 0th100", the
        // reward's type and the finish time. The index keeps two equal bundles apart. Changing any
        // of these parts in the content loses the markers already saved.
        bundle.persistentDataKey = EnumName(kind) + QString::number(bundle.rewards.size()) + "rewards " +
                                   QString::number(i) + "th" + QString::number(first.amount) + EnumName(first.type) +
                                   finishTime.toString(Qt::ISODate);
    }
}

std::vector<OffersBundleData> OfferChain::Unclaimed() const {
    std::vector<OffersBundleData> unclaimed = bundles;
    std::erase_if(unclaimed, [](const OffersBundleData& link) { return IsClaimed(link.bundleData); });
    return unclaimed;
}

int OfferChain::ClaimedCount() const {
    // A repeatable bundle never counts, so a chain that holds one does not become complete. An
    // empty chain is complete at once.
    return int(std::ranges::count_if(
        bundles, [](const OffersBundleData& link) { return link.bundleData.oneTime && IsClaimed(link.bundleData); }));
}

void OfferChain::Reset() const {
    for (const OffersBundleData& link : bundles) DeviceStore::DeleteKey(link.bundleData.persistentDataKey);
}

}  // namespace nelka
