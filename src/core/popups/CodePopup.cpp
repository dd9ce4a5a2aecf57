/*
 * Sends one code at a time. The node's `loading` property is the lock: it is set before Submit and
 * cleared by ShowError, so pressing the button or accepting the field again in between does
 * nothing.
 */
#include "core/popups/CodePopup.h"

#include "core/audio/TapButton.h"

namespace nelka {

CodePopup::CodePopup() {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    Child<TapButton>("okButton").OnClick(*this, &CodePopup::OnOkButtonClick);
    inputField.OnAccepted(*this, [this] { OnOkButtonClick(); });
}

void CodePopup::OnOkButtonClick() {
    if (IsClosing() || node.Get("loading").toBool()) return;
    errorText.SetText({});
    // Must precede Submit, so that a ShowError called from within it is not overwritten.
    SetLoading(true);
    Submit(inputField.Text());
}

void CodePopup::ShowError(const QString& message) {
    SetLoading(false);
    errorText.SetText(Extention::ToFixFarsi(message));
}

void CodePopup::SetLoading(bool loading) {
    node.Set("loading", loading);
    closeWithBackButton = !loading;
}

}  // namespace nelka
