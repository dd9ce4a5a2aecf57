/*
 * Compares the coin balance with a cost and opens the offers when it falls short. It takes no
 * coins itself, so the caller charges after a true result.
 */
#include "play/flow/IsEnoughCoin.h"

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/offers/OffersEventManager.h"
#include "economy/wallet/CurrencyManager.h"

namespace nelka {

bool IsEnoughCoin(int cost, Overlay* asking) {
    if (ServiceLocator::Find<CurrencyManager>().GetCurrency(CurrencyType::COIN) >= cost) return true;
    ServiceLocator::Find<OffersEventManager>().OpenActiveOffers();
    if (asking) ClientCoordinator::Instance()->LoseFocus(*asking);
    return false;
}

}  // namespace nelka
