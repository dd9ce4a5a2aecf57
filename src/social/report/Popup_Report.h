#pragma once

#include "core/audio/TapButton.h"
#include "core/overlay/Overlay.h"

namespace nelka {

/// Sends the developers a complaint about another player.
class Popup_Report : public Popup {
public:
    /// Opens it on top, about that player.
    static void Open(const QString& targetUserId);

    Popup_Report();

private:
    void OnConfirm();

    QString targetUserId;
    const TextField reason = Child<TextField>("reason");
    const TextField explanation = Child<TextField>("explanation");
    const TapButton confirmReport = Child<TapButton>("confirmReport");
};

}  // namespace nelka
