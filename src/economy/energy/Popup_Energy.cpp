/*
 * Draws the hearts, sells a refill for coins or a bundle for money, and leads to lives from clan
 * mates. Setup runs once from the constructor and again on OnUpdateEnergyUI, so anything it draws
 * must bear being drawn twice. The actions that change hearts go through EnergyManager, whose
 * event brings the new figures back to Setup.
 */
#include "economy/energy/Popup_Energy.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "economy/energy/EnergyManager.h"
#include "economy/energy/FreeLivesBadge.h"
#include "economy/energy/HeartTimer.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseTexts.h"
#include "economy/purchase/ShopABTestData.h"
#include "economy/rewards/display/RewardRows.h"
#include "economy/shop/Panel_Shop.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Assets.h"
#include "events/lucky_bonus/LuckyBonusManager.h"
#include "home/menu/MenuPort.h"
#include "social/clans/lives/ClanLives.h"
#include "social/clans/lives/Popup_FreeLive.h"

namespace nelka {
namespace {

EnergyManager& Energy() {
    return ServiceLocator::Find<EnergyManager>();
}

}  // namespace

Popup_Energy::Popup_Energy()
    : bundle(LoadContent<TestedBundle>("heart_offer.json").Sold()), rewardRows(Child<RewardRows>("rewardRows")) {
    Child<HeartTimer>("timerText");
    Child<FreeLivesBadge>("freeLivesBadge");
    PlaceLuckyBonusButton(Child<Node>("miniGameSlot"), [this] { Close(); });
    Child<Label>("refillPriceText").SetNumber(EnergyManager::refillPrice);
    buyButton.SetText(PriceText(bundle));

    // Gives each button the same tap sound ahead of its action.
    const auto bind = [this](const char* name, void (Popup_Energy::*action)()) {
        Child<Button>(name).OnClick(*this, [this, action] {
            AudioManager::PlaySound_Tap();
            (this->*action)();
        });
    };
    bind("refillButton", &Popup_Energy::RefillForCoins);
    bind("buyButton", &Popup_Energy::Buy);
    bind("freeLivesButton", &Popup_Energy::OpenFreeLives);
    bind("closeButton", &Popup_Energy::Close);

    EventBroker::OnUpdateEnergyUI.Add(*this, &Popup_Energy::Setup);
    Setup();
}

void Popup_Energy::Setup() {
    // Hearts can change while the popup is on its way out, as they do in RefillForCoins. Nothing
    // is redrawn then.
    if (IsClosing()) return;
    const int hearts = Energy().GetEnergyAmount();
    countText.SetNumber(hearts);
    node.Set("hearts", hearts);
    node.Set("maximum", Energy().GetMaxEnergyAmount());
    node.Set("refilling", Energy().GetState() == EnergyState::NotFull);

    // The bundle is offered only at 0 hearts and where purchases are available. One heart coming
    // back while the popup is open hides the section again.
    const bool hasOffer = hearts <= 0 && GameInitializer::Instance().hasPurchase;
    offerSection.SetActive(hasOffer);
    if (hasOffer) ShowOffer(Energy().GetMaxEnergyAmount());
}

void Popup_Energy::ShowOffer(int heartNumber) {
    // Setup may come here many times, and without clearing, the rows would pile up. The hearts'
    // cell is added by hand ahead of the rewards that the bundle lists.
    rewardRows.Clear();
    rewardRows.AddCell().SetUpPicture("rewards/heart", Extention::ToFixFarsi(heartNumber));
    for (const BundleReward& reward : bundle.rewards) rewardRows.Add(reward);
}

void Popup_Energy::RefillForCoins() {
    CurrencyManager& wallet = ServiceLocator::Find<CurrencyManager>();
    // Exactly the price is enough: with 200 coins the refill goes on, with 199 the shop opens in
    // place of this popup.
    if (wallet.GetCurrency(CurrencyType::COIN) < EnergyManager::refillPrice) {
        Close();
        OpenOverlayOnTop<Panel_Shop>();
        return;
    }

    // The price is the same however many hearts are missing. With a maximum of 5 and 2 hearts
    // held, 3 are added for the full 200 coins.
    const int missing = Energy().GetMaxEnergyAmount() - Energy().GetEnergyAmount();
    // Time may have filled the hearts since the popup opened. Then no coins are taken and the
    // popup stays.
    if (missing <= 0) return;
    // Closing comes before AddEnergy, whose event would otherwise make Setup redraw a popup that
    // is about to go.
    Close();
    Energy().AddEnergy(missing);
    wallet.UpdateCurrency(CurrencyType::COIN, -EnergyManager::refillPrice, "Others");
}

void Popup_Energy::Buy() {
    // Keeps a second tap from starting another purchase while this one runs. FinishPurchase turns
    // the button on again, whatever the result.
    buyButton.SetInteractable(false);
    const auto fillHearts = [] { Energy().AddEnergy(Energy().GetMaxEnergyAmount()); };
    ServiceLocator::Find<PurchaseManager>().Purchase(
        {bundle, "Panel_MultipleOffers", BundleType::Others, fillHearts},
        Guard([this](bool success, PurchaseFailReason, const BundleData&) { FinishPurchase(success); }));
}

void Popup_Energy::FinishPurchase(bool success) {
    buyButton.SetInteractable(true);
    // After a failure the popup stays open, so that the player can try again.
    if (!success) return ShowPurchaseFailed();
    buyButton.SetText("دریافت");
    Close();
}

void Popup_Energy::OpenFreeLives() {
    Close();
    if (ClanLives::LeadsToClanPage()) return MenuPort::Find()->JumpToPage(MenuPanel::clan);
    OpenOverlayOnTop<Popup_FreeLive>();
}

}  // namespace nelka
