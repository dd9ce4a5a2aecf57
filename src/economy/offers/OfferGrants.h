#pragma once

#include "economy/offers/OfferPanelType.h"
#include "economy/purchase/ExtraGrants.h"
#include "economy/rewards/BundleData.h"

namespace nelka {

/// What buying an offer does besides granting its bundle. Each is kept with the purchase, so that it survives with
/// the bundle whatever happens before the purchase is on disk.
namespace OfferGrants {

/// Marks a one-time bundle as bought: a step of a chain, or a single offer that waits to be counted.
ExtraGrant BundleMarker(const BundleData& bundle);
/// Uses the offer of that kind up in its window, as one purchase of the special offer does.
ExtraGrant Completion(OfferPanelType kind);
/// Counts one purchase of the server's offer against its limit.
ExtraGrant RemoteOfferCount(const QString& offerID);
/// Adds one to the supporter's badge.
ExtraGrant DiziBadge();

/// Defines them all, for as long as `owner` lives: the offer scheduler does this while it is built.
void Define(const Owner& owner);

}  // namespace OfferGrants
}  // namespace nelka
