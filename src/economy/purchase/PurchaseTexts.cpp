#include "economy/purchase/PurchaseTexts.h"

#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_TimedMessage.h"

namespace nelka {

QString PriceText(const BundleData& bundle) {
    return Extention::ToFixFarsi("تومان") + " " + Extention::ToFixFarsi(bundle.priceString);
}

void ShowPurchaseFailed() {
    OpenOverlayOnTop<Popup_TimedMessage>().Setup("خرید ناموفق", 1);
}

}  // namespace nelka
