#include "economy/purchase/PurchaseManager.h"

#include "core/EventBroker.h"
#include "core/MonoBehavourHelper.h"
#include "core/ServiceLocator.h"
#include "core/saving/UnsavedNotice.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Log.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString hasPurchasedKey = "HAS_PURCHASED";
/// The market's names of the purchases that are granted here and may not yet be closed, so that none is granted twice.
const QString deliveredKey = "PURCHASE-DELIVERED-TOKENS";
constexpr double secondsBetweenSaveAttempts = 1;

/// What the market keeps with a purchase, to grant all of it after a restart. An earlier build kept no extras.
struct OrderPayload {
    BundleData bundle;
    QString location;
    BundleType bundleType = BundleType::Offer;
    std::vector<ExtraGrant> extras;
};
NELKA_RECORD(OrderPayload, bundle, location, bundleType, extras)

std::vector<QString> Delivered() {
    return DeviceStore::Load(deliveredKey, std::vector<QString>());
}

void MarkAsBought(const PurchaseOrder& order) {
    const BundleData& bundle = order.bundle;
    PimloSave::Save(hasPurchasedKey, true);
    if (order.bundleType == BundleType::Shop && bundle.oneTime && !bundle.persistentDataKey.isEmpty()) {
        PimloSave::Save(bundle.persistentDataKey, true);
    }
    if (order.location == "Popup_SpecialOffer") DeviceStore::Save("SakuraOffer", true);
}

void GiveExtra(const PurchaseOrder& order, const ExtraGrant& extra) {
    if (!ExtraGrants::Give(extra))
        Log::Error(QString("A purchase of %1 also grants '%2', which this game cannot give")
                       .arg(order.bundle.productId, extra.name));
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

PurchaseManager::PurchaseManager() {
    // Once every service is there, as the grant may need any of them.
    AfterReal(0, [this] { DeliverOwed(); });
}

void PurchaseManager::Purchase(PurchaseOrder order, DonePurchase donePurchase) {
    const auto report = [bundle = order.bundle, donePurchase](PurchaseFailReason reason) {
        if (donePurchase) donePurchase(reason == PurchaseFailReason::None, reason, bundle);
    };
    if (isPurchasing) return AfterReal(0, [report] { report(PurchaseFailReason::WasntConsumedBefore); });

    isPurchasing = true;
    const BundleData& bundle = order.bundle;
    const QString payload = ToJsonText(OrderPayload{bundle, order.location, order.bundleType, order.extras});
    billing->Buy({bundle.productId, bundle.packageName, bundle.price, payload},
                 [this, order, report](PurchaseFailReason reason, const QString& token) {
                     if (reason != PurchaseFailReason::None) {
                         isPurchasing = false;
                         ServiceLocator::Find<BIManager>().TrackFunnelStep("purchase_fail");
                         return report(reason);
                     }
                     Deliver(order, token);
                     FinishWhenSaved(order, token, report);
                 });
}

bool PurchaseManager::HasPurchased() {
    return PimloSave::Load(hasPurchasedKey, false);
}

void PurchaseManager::Deliver(const PurchaseOrder& order, const QString& token) {
    const bool isFirst = !HasPurchased();
    ServiceLocator::Find<RewardManager>().AddRewards(order.bundle.rewards, "Purchase", false);
    MarkAsBought(order);
    std::vector<QString> delivered = Delivered();
    delivered.push_back(token);
    DeviceStore::Save(deliveredKey, delivered);
    // The player has paid: a fault in someone else's step must not keep the rest from the disk.
    for (const ExtraGrant& extra : order.extras) Log::Shield([&] { GiveExtra(order, extra); });
    Log::Shield([&] { purchased.Raise(order.bundle); });
    if (MonoBehavourHelper* host = MonoBehavourHelper::Instance()) host->AddPurchase = true;
    ReportRevenue(order, isFirst);
    EventBroker::CallShowPowerupNumbers();
    EventBroker::CallOnMultipleRewardModifire();
}

Task PurchaseManager::FinishWhenSaved(PurchaseOrder order, QString token, Report report) {
    if (!DeviceStore::SyncToDisk()) {
        Log::Error("A purchase is not on disk yet; it is held until it is");
        const UnsavedNotice::PurchaseWaiting waiting;
        do co_await RealSeconds(secondsBetweenSaveAttempts);
        while (!DeviceStore::SyncToDisk());
    }
    ServiceLocator::Find<PimloSave>().SyncImmidiately();
    for (const ExtraGrant& extra : order.extras) Log::Shield([&] { ExtraGrants::TellSaved(extra); });
    isPurchasing = false;
    if (report) report(PurchaseFailReason::None);
    co_await Close(token);
}

Task PurchaseManager::Close(QString token) {
    if (!billing->Consume(token)) {
        Log::Warning("The market cannot close a purchase yet; it is granted and kept as such until it can");
        do co_await RealSeconds(secondsBetweenSaveAttempts);
        while (!billing->Consume(token));
    }
    std::vector<QString> delivered = Delivered();
    std::erase(delivered, token);
    DeviceStore::Save(deliveredKey, delivered);
}

void PurchaseManager::DeliverOwed() {
    const std::vector<Billing::Owed> owed = billing->Unconsumed();
    const auto isOwed = [&](const QString& token) {
        return std::ranges::any_of(owed, [&](const Billing::Owed& purchase) { return purchase.token == token; });
    };
    // The list may hold purchases that the market had closed before their removal from the list reached the disk.
    std::vector<QString> delivered = Delivered();
    if (std::erase_if(delivered, std::not_fn(isOwed)) > 0) DeviceStore::Save(deliveredKey, delivered);
    for (const Billing::Owed& purchase : owed) {
        // Granted before a kill that came before the market heard of it: closed now, or as soon as it can be.
        if (std::ranges::find(delivered, purchase.token) != delivered.end()) {
            Close(purchase.token);
        } else if (const auto payload = FromJsonText<OrderPayload>(purchase.payload)) {
            Log::Info("The market owes " + purchase.productId + " from an earlier run; it is granted now");
            isPurchasing = true;
            const PurchaseOrder order{payload->bundle, payload->location, payload->bundleType, payload->extras};
            Deliver(order, purchase.token);
            FinishWhenSaved(order, purchase.token, {});
        } else {
            Log::Error("The market owes " + purchase.productId + ", of which this game can read nothing");
        }
    }
}

}  // namespace nelka
