/*
 * Shows one message and leads its OK, close and background buttons into the overridden Close,
 * which adds the tap sound.
 */
#include "core/popups/Popup_Message.h"

#include "core/audio/AudioManager.h"

namespace nelka {

Popup_Message::Popup_Message() {
    okButton.OnClick(*this, &Popup_Message::OnButtonClick);
    for (const Button& button : {closeButton, darckBackgroundButton}) button.OnClick(*this, [this] { Close(); });
}

void Popup_Message::Setup(const QString& title, const QString& message, const QString& buttonCaption,
                          std::function<void()> onOkBtnClick, bool HaveCloseBtn) {
    titleText.SetText(Extention::ToFixFarsi(title));
    messageText.SetText(Extention::ToFixFarsi(message));
    buttonText.SetText(Extention::ToFixFarsi(buttonCaption));
    onOkBtnClicked = std::move(onOkBtnClick);
    // Asks the member, since the parameter has just been moved from.
    okButton.SetActive(bool(onOkBtnClicked));
    closeButton.SetActive(HaveCloseBtn);
    darckBackgroundButton.SetInteractable(HaveCloseBtn);
    closeWithBackButton = HaveCloseBtn;
}

void Popup_Message::OnButtonClick() {
    // Runs while the popup is still open. If the action closes it itself, the Close below makes no
    // second sound and is merely logged.
    if (onOkBtnClicked) onOkBtnClicked();
    Close();
}

void Popup_Message::Close() {
    // Has to be tested before the base call, which sets the flag.
    if (!IsClosing()) AudioManager::PlaySound_Tap();
    Popup::Close();
}

}  // namespace nelka
