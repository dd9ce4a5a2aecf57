/*
 * Shows the hearts in a top bar and turns a tap into a way to more. The constructor attaches the
 * countdown and the badge to child nodes, which follow the energy events on their own. It then
 * subscribes UpdateUI to OnUpdateEnergyUI and calls it once, because the event tells only of later
 * changes. UpdateUI takes all it shows from EnergyManager and keeps no copy.
 */
#include "economy/energy/EnergyUI.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/energy/EnergyManager.h"
#include "economy/energy/FreeLivesBadge.h"
#include "economy/energy/HeartTimer.h"
#include "economy/energy/Popup_Energy.h"
#include "economy/rewards/RewardData.h"
#include "home/menu/MenuPort.h"
#include "social/clans/lives/ClanLives.h"
#include "social/clans/lives/Popup_FreeLive.h"

namespace nelka {

Node PlaceEnergyBar(const Node& slot) {
    // Under the name that the bar had when top bars declared it themselves.
    const QVariantMap state{{"objectName", "energyBar"}, {"width", slot.Get("width")}};
    return InstantiateInState<EnergyUI>(state, slot).heartIcon;
}

EnergyUI::EnergyUI() {
    Child<HeartTimer>("heartTimerText");
    Child<FreeLivesBadge>("freeLivesBadge");
    Self<Button>().OnClick(*this, &EnergyUI::OnClick);
    EventBroker::OnUpdateEnergyUI.Add(*this, &EnergyUI::UpdateUI);
    UpdateUI();
}

void EnergyUI::UpdateUI() {
    const EnergyManager& energy = ServiceLocator::Find<EnergyManager>();
    const bool isInfinite = energy.GetState() == EnergyState::Infinite;
    heartIcon.SetPicture(isInfinite ? RewardData::GetInfiniteEnergyIcon() : "rewards/heart");
    // An infinite period has no count to show, so an old number is cleared here and the plus goes
    // off with it.
    lifeAmountText.SetText(isInfinite ? "" : Extention::ToFixFarsi(energy.GetEnergyAmount()));
    node.Set("plus", !isInfinite);
}

void EnergyUI::OnClick() {
    AudioManager::PlaySound_Tap();
    // Only NotFull leads to the refill popup. Full hearts and an infinite period both go on to the
    // clan's lives, even if few hearts are held during that period.
    if (ServiceLocator::Find<EnergyManager>().GetState() == EnergyState::NotFull) {
        OpenOverlay<Popup_Energy>();
    } else if (ClanLives::LeadsToClanPage()) {
        MenuPort::Find()->ShowPage(MenuPanel::clan);
    } else {
        OpenOverlay<Popup_FreeLive>();
    }
}

}  // namespace nelka
