#pragma once

#include "core/overlay/Overlay.h"
#include "economy/rewards/BundleData.h"

namespace nelka {

class RewardRows;

/// The ways to more hearts: waiting, a refill for coins, lives from clan mates and, with none left, an offer.
/// It needs no setting up: `OpenOverlay<Popup_Energy>()`.
class Popup_Energy : public Popup {
public:
    Popup_Energy();

    /// Draws the hearts as they stand; it runs again whenever they change.
    void Setup();

private:
    void ShowOffer(int heartNumber);
    void RefillForCoins();
    void Buy();
    void FinishPurchase(bool success);
    void OpenFreeLives();

    const BundleData bundle;
    RewardRows& rewardRows;
    const Label countText = Child<Label>("countText");
    const Node offerSection = Child<Node>("offerSection");
    const Button buyButton = Child<Button>("buyButton");
};

}  // namespace nelka
