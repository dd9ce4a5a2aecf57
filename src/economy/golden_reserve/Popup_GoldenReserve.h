#pragma once

#include "core/overlay/Overlay.h"
#include "economy/rewards/BundleData.h"

namespace nelka {

/// Shows how full the golden reserve is, and sells what it holds.
class Popup_GoldenReserve : public Popup {
public:
    Popup_GoldenReserve();

    /// The callback runs after every attempt to buy.
    void Setup(std::function<void()> checkMenuButton) { CheckMenuButtonAction = std::move(checkMenuButton); }

private:
    void OnEnable() override { Draw(); }
    void Draw();
    void TryPurchase();

    BundleData bundle;
    std::function<void()> CheckMenuButtonAction;
    const Button buyButton = Child<Button>("buyButton");
};

}  // namespace nelka
