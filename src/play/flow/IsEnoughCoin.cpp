#include "play/flow/IsEnoughCoin.h"

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_SmoothMessage.h"
#include "economy/wallet/CurrencyManager.h"

namespace nelka {

bool IsEnoughCoin(int cost, Overlay* asking) {
    if (ServiceLocator::Find<CurrencyManager>().GetCurrency(CurrencyType::COIN) >= cost) return true;
    OpenOverlay<Popup_SmoothMessage>().Setup("سکه‌هات کافی نیست!");
    if (asking) ClientCoordinator::Instance()->LoseFocus(*asking);
    return false;
}

}  // namespace nelka
