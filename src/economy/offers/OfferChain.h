#pragma once

#include <QDateTime>

#include "economy/offers/OfferBundles.h"

namespace nelka {

/// A one-time bundle of an offer is marked on the device from its claim until the whole offer is complete.
void MarkAsClaimed(const BundleData& bundle);
bool IsClaimed(const BundleData& bundle);

/// The bundles of an offer that are claimed one after the other, and how far the player has come in this window.
class OfferChain {
public:
    OfferChain() = default;
    OfferChain(OfferPanelType kind, std::vector<OffersBundleData> bundles, const QDateTime& finishTime);

    const std::vector<OffersBundleData>& Bundles() const { return bundles; }
    std::vector<OffersBundleData> Unclaimed() const;
    int ClaimedCount() const;
    bool IsComplete() const { return ClaimedCount() == std::ssize(bundles); }
    /// Deletes the markers, so that the chain starts over.
    void Reset() const;

private:
    void PersistantDataKeySave(OfferPanelType kind, const QDateTime& finishTime);

    std::vector<OffersBundleData> bundles;
};

}  // namespace nelka
