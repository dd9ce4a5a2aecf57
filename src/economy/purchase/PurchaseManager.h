#pragma once

#include "core/IService.h"
#include "economy/purchase/ExtraGrants.h"
#include "economy/rewards/BundleData.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "platform/purchases/Billing.h"

namespace nelka {

/// A bundle that the player wants to pay for.
struct PurchaseOrder {
    BundleData bundle;
    /// The screen that sells it, as analytics knows it: "Panel_Shop".
    QString location;
    BundleType bundleType = BundleType::Offer;
    /// What the purchase buys besides the bundle's rewards, such as a pass. It is saved together with them, and is
    /// given even if the screen has gone, or at the next start if the game dies before it is on disk.
    std::vector<ExtraGrant> extras;
};

/// Sells bundles for money, one at a time. What was paid for is granted and on disk before any screen hears of it
/// and before the market may close the purchase; one that the disk cannot take yet is held, and a purchase that a
/// killed game never saved is granted at the next start.
class PurchaseManager : public IService {
public:
    PurchaseManager();

    using DonePurchase = std::function<void(bool success, PurchaseFailReason reason, const BundleData& bundle)>;

    /// Calls `donePurchase` exactly once, in a later frame, when the grant is on disk; a screen wraps it in Guard.
    /// A failure changes nothing.
    void Purchase(PurchaseOrder order, DonePurchase donePurchase);
    bool IsPurchasing() const { return isPurchasing; }

    /// The player has ever paid, on any device.
    static bool HasPurchased();

    /// The rewards are granted and about to be saved: what a listener stores now is saved with them.
    Event<const BundleData&> purchased;

private:
    using Report = std::function<void(PurchaseFailReason)>;

    void Deliver(const PurchaseOrder& order, const QString& token);
    Task FinishWhenSaved(PurchaseOrder order, QString token, Report report);
    /// Lets the market close a purchase that is granted and on disk, as soon as it can.
    Task Close(QString token);
    /// What the market still owes from an earlier run.
    void DeliverOwed();

    const std::unique_ptr<Billing> billing = Billing::OfThisDevice();
    bool isPurchasing = false;
};

}  // namespace nelka
