/*
 * Turns the side effects of a purchase into data and back. The makers pair a grant's name with at
 * most one text argument, and Define ties each name to the handler that receives that argument. A
 * grant can therefore be stored and carried out later, provided Define has run.
 */
#include "economy/offers/OfferGrants.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "economy/offers/OffersEventManager.h"
#include "economy/offers/RemoteOfferData.h"
#include "platform/store/DeviceStore.h"
#include "social/profile/BadgeStats.h"

namespace nelka::OfferGrants {
namespace {

// These names are kept with purchases, so a renamed grant no longer matches one kept under its old
// name.
const QString markerGrant = "MarkOfferBundle";
const QString completionGrant = "CompleteOffer";
const QString remoteCountGrant = "CountRemoteOffer";
const QString diziGrant = "AddDiziBadge";

// Sets the count to 1 instead of adding to it, so a repeat within the window leaves the same
// state. An unknown kind throws before anything is saved.
void Complete(const QString& kindName) {
    const std::optional<OfferPanelType> kind = EnumFromName<OfferPanelType>(kindName);
    if (!kind) throw Failure("there is no offer of the kind " + kindName);
    ServiceLocator::Find<OffersEventManager>().OfferClaimAllRewardKey(*kind, 1);
    EventBroker::CallOnDeactivateOfferButton(int(*kind));
}

}  // namespace

ExtraGrant BundleMarker(const BundleData& bundle) {
    return {markerGrant, bundle.persistentDataKey};
}

ExtraGrant Completion(OfferPanelType kind) {
    return {completionGrant, EnumName(kind)};
}

ExtraGrant RemoteOfferCount(const QString& offerID) {
    return {remoteCountGrant, offerID};
}

ExtraGrant DiziBadge() {
    return {diziGrant};
}

void Define(const Owner& owner) {
    ExtraGrants::Define(owner, markerGrant, [](const QString& key) { DeviceStore::Save(key, true); });
    ExtraGrants::Define(owner, completionGrant, Complete);
    ExtraGrants::Define(owner, remoteCountGrant,
                        [](const QString& offerID) { RemoteOfferData{.offerID = offerID}.CountPurchase(); });
    ExtraGrants::Define(owner, diziGrant,
                        [](const QString&) { ServiceLocator::Find<StatManager>().AddStat(BadgeStats::Dizi, 1, true); });
}

}  // namespace nelka::OfferGrants
