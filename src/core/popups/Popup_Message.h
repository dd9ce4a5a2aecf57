#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// A short message with a title, and a button if there is something to do.
class Popup_Message : public Popup {
public:
    Popup_Message();

    /// Without an action there is no OK button. Without `HaveCloseBtn`, neither the ground nor the back key closes it.
    void Setup(const QString& title, const QString& message, const QString& buttonCaption,
               std::function<void()> onOkBtnClick, bool HaveCloseBtn);

    /// Runs the action, then closes.
    void OnButtonClick();
    using Popup::Close;
    void Close() override;

private:
    Label titleText = Child<Label>("titleText");
    Label messageText = Child<Label>("messageText");
    Label buttonText = Child<Label>("buttonText");
    Button okButton = Child<Button>("okButton");
    Button closeButton = Child<Button>("closeButton");
    Button darckBackgroundButton = Child<Button>("darckBackgroundButton");
    std::function<void()> onOkBtnClicked;
};

}  // namespace nelka
