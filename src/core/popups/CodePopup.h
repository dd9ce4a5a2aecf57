#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// A popup into which the player types a code for the server to judge. It stays open until the verdict has come.
class CodePopup : public Popup {
protected:
    CodePopup();

    /// Sends the code off; the verdict is to close the popup or to call ShowError.
    virtual void Submit(const QString& code) = 0;
    void ShowError(const QString& message);

private:
    void OnOkButtonClick();
    void SetLoading(bool loading);

    const TextField inputField = Child<TextField>("inputField");
    const Label errorText = Child<Label>("errorText");
};

}  // namespace nelka
