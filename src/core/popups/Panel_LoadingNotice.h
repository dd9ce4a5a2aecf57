#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Asks the player to wait. It has only the buttons that it is given an action for.
class Panel_LoadingNotice : public Panel {
public:
    Panel_LoadingNotice();

    /// The OK button leaves the panel open.
    void Setup(const QString& message, std::function<void()> onOk, std::function<void()> onClose);

private:
    RtlLabel text = Child<RtlLabel>("text");
    Button okButton = Child<Button>("okButton");
    Button closeButton = Child<Button>("closeButton");
    std::function<void()> onOKPressed;
    std::function<void()> onClosePressed;
};

}  // namespace nelka
