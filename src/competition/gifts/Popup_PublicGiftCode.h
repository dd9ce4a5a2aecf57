#pragma once

#include "competition/gifts/Gift.h"
#include "core/overlay/Overlay.h"

namespace nelka {

class GiftManager;

/// Offers a gift that the server has for everybody.
class Popup_PublicGiftCode : public Popup {
public:
    void Setup(GiftManager& giftManager, const Gift& giftData);

private:
    void Claim(GiftManager& giftManager);
    Task ShowLoading();
    void HideLoading() { node.Set("loading", false); }

    const Label errorText = Child<Label>("errorText");

    Gift gift;
    SoleTask loading;
};

}  // namespace nelka
