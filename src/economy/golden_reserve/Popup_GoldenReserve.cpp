/*
 * Sells the coins in the reserve as a bundle whose first reward is filled in at the moment of
 * purchase. Draw reads the reserve when the popup is enabled and again after an attempt, and
 * allows buying only from the lower limit up. The purchase carries the emptying grant along with
 * the coins.
 */
#include "economy/golden_reserve/Popup_GoldenReserve.h"

#include "core/Call.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/golden_reserve/GoldenReserveManager.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseTexts.h"
#include "economy/purchase/ShopABTestData.h"
#include "engine/Assets.h"

namespace nelka {
namespace {

GoldenReserveManager& Reserve() {
    return ServiceLocator::Find<GoldenReserveManager>();
}

}  // namespace

Popup_GoldenReserve::Popup_GoldenReserve() : bundle(LoadContent<TestedBundle>("golden_reserve.json").Sold()) {
    // TryPurchase writes the amount into the first reward, so the list must have one.
    Require(!bundle.rewards.empty(), "content/golden_reserve.json: rewards", "must begin with the coins");
    node.Set("lowerLimit", GoldenReserveManager::LowerLimit);
    node.Set("upperLimit", GoldenReserveManager::UpperLimit);
    buyButton.SetText(PriceText(bundle));
    buyButton.OnClick(*this, &Popup_GoldenReserve::TryPurchase);
    Child<Button>("closeButton").OnClick(*this, [this] {
        AudioManager::Play("TAP");
        Close();
    });
}

void Popup_GoldenReserve::Draw() {
    node.Set("amount", Reserve().GetGoldenReserveValue());
    // Passed as a number: FULL is 0, InLimit 1 and NotEnough 2. Reordering the enum would change
    // what the node receives.
    node.Set("reserveState", int(Reserve().State()));
    buyButton.SetInteractable(Reserve().IsInValidLimit());
}

void Popup_GoldenReserve::TryPurchase() {
    AudioManager::Play("TAP");
    buyButton.SetInteractable(false);
    // The amount in the content file is overwritten with what is held now: a reserve of 350 sells
    // 350 coins.
    bundle.rewards.at(0).amount = Reserve().GetGoldenReserveValue();
    // Runs after a failed attempt as well. The owner's callback comes before Close, and Draw sets
    // the buy button by the reserve as it then stands.
    const auto done = [this](bool, PurchaseFailReason, const BundleData&) {
        Draw();
        Call(CheckMenuButtonAction);
        Close();
    };
    ServiceLocator::Find<PurchaseManager>().Purchase(
        {bundle, "Popup_GoldenReserve", BundleType::Others, {GoldenReserveManager::Emptying()}}, Guard(done));
}

}  // namespace nelka
