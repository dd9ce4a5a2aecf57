#pragma once

#include "core/IService.h"
#include "economy/rewards/BundleData.h"
#include "engine/Event.h"
#include "platform/purchases/Billing.h"

namespace nelka {

/// A bundle that the player wants to pay for.
struct PurchaseOrder {
    BundleData bundle;
    /// The screen that sells it, as analytics knows it: "Panel_Shop".
    QString location;
    BundleType bundleType = BundleType::Offer;
    /// What the purchase buys besides the bundle's rewards, such as a pass. It is saved together with them, and runs
    /// even if the screen has gone: capture no screen.
    std::function<void()> alsoGrant;
};

/// Sells bundles for money, one at a time. What was paid for is granted and on disk before any screen hears of it.
class PurchaseManager : public IService {
public:
    using DonePurchase = std::function<void(bool success, PurchaseFailReason reason, const BundleData& bundle)>;

    /// Calls `donePurchase` exactly once, in a later frame; a screen wraps it in Guard. A failure changes nothing.
    void Purchase(PurchaseOrder order, DonePurchase donePurchase);
    bool IsPurchasing() const { return isPurchasing; }

    /// The player has ever paid, on any device.
    static bool HasPurchased();

    /// The rewards are granted and about to be saved: what a listener stores now is saved with them.
    Event<const BundleData&> purchased;

private:
    void Deliver(const PurchaseOrder& order);

    const std::unique_ptr<Billing> billing = Billing::OfThisDevice();
    bool isPurchasing = false;
};

}  // namespace nelka
