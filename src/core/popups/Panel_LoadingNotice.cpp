/*
 * Wires both buttons once; they look up their actions at the click, so a later Setup can replace
 * them.
 */
#include "core/popups/Panel_LoadingNotice.h"

#include "core/Call.h"

namespace nelka {

Panel_LoadingNotice::Panel_LoadingNotice() {
    okButton.OnClick(*this, [this] { Call(onOKPressed); });
    closeButton.OnClick(*this, [this] {
        Call(onClosePressed);
        Close();
    });
}

void Panel_LoadingNotice::Setup(const QString& message, std::function<void()> onOk, std::function<void()> onClose) {
    text.SetText(message);
    // Both tests must come before the moves below, which leave the parameters in an unspecified
    // state.
    okButton.SetActive(bool(onOk));
    closeButton.SetActive(bool(onClose));
    onOKPressed = std::move(onOk);
    onClosePressed = std::move(onClose);
}

}  // namespace nelka
