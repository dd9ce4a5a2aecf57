#pragma once

#include "economy/rewards/BundleData.h"
#include "engine/Behaviour.h"

namespace nelka {

/// A card of the shop: a package or a heap of coins. What the server sends beyond our tables is left off the card.
class ShopBundle : public Behaviour {
public:
    /// Makes the card that suits the bundle's type.
    static ShopBundle& Make(const Node& parent, const BundleData& bundle, std::function<void()> tryPurchase);

    ShopBundle(BundleData data, std::function<void()> tryPurchase);

    const BundleData bundle;

private:
    void ShowPackage();
    void ShowCoins();
    void ShowTag(const QString& name, const QString& text);

    const Label coinText = Child<Label>("coinText");
};

}  // namespace nelka
