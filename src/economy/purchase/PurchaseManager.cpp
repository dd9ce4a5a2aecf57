#include "economy/purchase/PurchaseManager.h"

#include "core/EventBroker.h"
#include "core/MonoBehavourHelper.h"
#include "core/ServiceLocator.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Log.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString hasPurchasedKey = "HAS_PURCHASED";

void MarkAsBought(const PurchaseOrder& order) {
    const BundleData& bundle = order.bundle;
    PimloSave::Save(hasPurchasedKey, true);
    if (order.bundleType == BundleType::Shop && bundle.oneTime && !bundle.persistentDataKey.isEmpty()) {
        PimloSave::Save(bundle.persistentDataKey, true);
    }
    if (order.location == "Popup_SpecialOffer") DeviceStore::Save("SakuraOffer", true);
}

void ReportRevenue(const PurchaseOrder& order, bool isFirst) {
    const QString& product = order.bundle.productId;
    const int price = order.bundle.price;
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    analytics.GameAnalyticsPurchase(product, price);
    analytics.FirebasePurchase(product, price);
    analytics.TrackPurchaseEvent(product, price);
    analytics.TrackMetrixPurchaseEvent(product, price);
    analytics.TrackAdTracePurchaseEvent(product, price);
    if (isFirst) analytics.TrackFunnelStep("first_purchase_flag");
    analytics.TrackFunnelStep("purchase_flag");
    analytics.GameAnalyticsDesign("Purchase", order.location, product,
                                  QString::number(SaveAndLoadData::LevelIndex() + 1));
}

}  // namespace

void PurchaseManager::Purchase(PurchaseOrder order, DonePurchase donePurchase) {
    const auto report = [bundle = order.bundle, donePurchase](PurchaseFailReason reason) {
        if (donePurchase) donePurchase(reason == PurchaseFailReason::None, reason, bundle);
    };
    if (isPurchasing) return AfterReal(0, [report] { report(PurchaseFailReason::WasntConsumedBefore); });

    isPurchasing = true;
    const BundleData& bundle = order.bundle;
    billing->Buy({bundle.productId, bundle.packageName, bundle.price},
                 [this, order, report](PurchaseFailReason reason) {
                     isPurchasing = false;
                     if (reason == PurchaseFailReason::None) {
                         Deliver(order);
                     } else {
                         ServiceLocator::Find<BIManager>().TrackFunnelStep("purchase_fail");
                     }
                     report(reason);
                 });
}

bool PurchaseManager::HasPurchased() {
    return PimloSave::Load(hasPurchasedKey, false);
}

void PurchaseManager::Deliver(const PurchaseOrder& order) {
    const bool isFirst = !HasPurchased();
    ServiceLocator::Find<RewardManager>().AddRewards(order.bundle.rewards, "Purchase", false);
    MarkAsBought(order);
    // The player has paid: a fault in someone else's step must not keep the rest from the disk.
    if (order.alsoGrant) Log::Shield(order.alsoGrant);
    Log::Shield([&] { purchased.Raise(order.bundle); });
    if (MonoBehavourHelper* host = MonoBehavourHelper::Instance()) host->AddPurchase = true;

    if (!DeviceStore::SyncToDisk()) Log::Error("A purchase is not on disk yet; the store keeps trying.");
    ServiceLocator::Find<PimloSave>().SyncImmidiately();
    ReportRevenue(order, isFirst);
    EventBroker::CallShowPowerupNumbers();
    EventBroker::CallOnMultipleRewardModifire();
}

}  // namespace nelka
