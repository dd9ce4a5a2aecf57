/*
 * Shows the price of a rename and, on submit, renames and closes if the coins suffice and the name
 * is valid.
 */
#include "social/profile/screens/Popup_EditUsername.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/shop/Panel_Shop.h"
#include "economy/wallet/CurrencyManager.h"
#include "social/profile/ProfileRules.h"

namespace nelka {

void Popup_EditUsername::Setup(std::function<void()> onClosed) {
    onPopupClosed = std::move(onClosed);
    node.Set("price", ProfileRules::RenamePrice());
    Child<TapButton>("submitButton").OnClick(*this, &Popup_EditUsername::Submit);
}

void Popup_EditUsername::Submit() {
    // Rename checks neither coins nor name, so both are checked here. A free rename passes with 0
    // coins, since 0 < 0 is false. After either refusal this popup stays open.
    if (ServiceLocator::Find<CurrencyManager>().GetCurrency(CurrencyType::COIN) < ProfileRules::RenamePrice()) {
        OpenOverlayOnTop<Panel_Shop>();
    } else if (const std::optional<QString> name = userNameInputField.ValidName()) {
        ProfileRules::Rename(*name);
        Close();
    }
}

}  // namespace nelka
