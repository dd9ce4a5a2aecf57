/*
 * Shows one booster in the start popup and turns a tap into whatever its state allows: a hint, the
 * shop, or selecting and deselecting. The state is not stored but worked out from the level index
 * and the inventory at each tap and refresh, so a change to the inventory shows only after
 * UpdateUI. A purchase confirmed in the shop popup comes back here through a callback, which pays,
 * adds and selects the booster.
 */
#include "play/start/BoosterButton.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/overlay/TipCloser.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardReport.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Persian.h"
#include "play/flow/IsEnoughCoin.h"
#include "play/powerups/PowerupManager.h"
#include "play/start/PopUp_BoosterShopping.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

using enum boosterButtonState;

PowerupManager& Inventory() {
    return ServiceLocator::Find<PowerupManager>();
}

}  // namespace

BoosterButton::BoosterButton(PreBoosterType boosterType, Overlay& popup)
    : boosterType(boosterType), popup_StartLevel(popup) {
    node.SetName(EnumName(boosterType) + "Button");
    node.Set("picture", RewardData::GetBoosterIcon(boosterType));
    node.Set("unlockLevel", PowerupManager::GetBossterUnlockLevel(boosterType));
    Attach<TipCloser>(info);
    Self<Button>().OnClick(*this, &BoosterButton::OnClick);
    UpdateUI();
    // A purchase in the shop may bring boosters while the popup waits behind it.
    EventBroker::OnChangeInputBlockers.Add(*this, [this](int) { UpdateUI(); });
}

// The order of the checks matters: a booster owned before its unlock level still reads Locked, and
// one selected with none left reads Unavailable. Index 9 is compared as level 10.
boosterButtonState BoosterButton::CurrentState() const {
    if (SaveAndLoadData::LevelIndex() + 1 < PowerupManager::GetBossterUnlockLevel(boosterType)) return Locked;
    if (Inventory().GetPreboosterAmount(boosterType) <= 0) return Unavailable;
    return Inventory().IsSelected(boosterType) ? Active : Available;
}

void BoosterButton::UpdateUI() {
    node.Set("state", EnumName(CurrentState()));
    node.Set("count", Extention::ToFixFarsi(Inventory().GetPreboosterAmount(boosterType)));
}

void BoosterButton::OnClick() {
    AudioManager::PlaySound_Tap();
    switch (CurrentState()) {
        case Locked: return info.SetActive(true);
        case Unavailable:
            // Returns without a refresh, since nothing has changed yet; BuyBoosterAnimation
            // updates the button once the purchase goes through.
            return OpenOverlayOnTop<PopUp_BoosterShopping>().Setup(
                boosterType, 1, PowerupManager::GetBossterPrice(boosterType), Guard([this] { BuyBoosterAnimation(); }));
        case Available:
            Inventory().SelectPreBooster(boosterType);
            Self<Animator>().Play("Choose");
            break;
        case Active: Inventory().DeselectPreBooster(boosterType); break;
    }
    UpdateUI();
}

Task BoosterButton::BuyBoosterAnimation() {
    const int price = PowerupManager::GetBossterPrice(boosterType);
    // Leaves before anything is booked, so a short balance changes neither coins nor inventory.
    if (!IsEnoughCoin(price, &popup_StartLevel)) co_return;
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, -price, "Booster");
    ServiceLocator::Find<BIManager>().GameAnalyticsResource(true, ResourceTypeOf(RewardTypeOf(boosterType)), 1,
                                                            "PurchaseDirect");
    Inventory().AddPreBooster(boosterType, 1);
    Inventory().SelectPreBooster(boosterType);
    UpdateUI();

    // Payment and booster are booked before this wait, so an animation cut short costs the player
    // nothing. The block covers only the animation.
    uiBlock.SetActive(true);
    co_await Self<Animator>().Play("Buy Animation");
    uiBlock.SetActive(false);
}

}  // namespace nelka
