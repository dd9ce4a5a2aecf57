#pragma once

#include "core/audio/TapButton.h"
#include "core/overlay/Overlay.h"
#include "server/records/Groups.h"

namespace nelka {

/// Asks whether the player really means to leave the clan. When its leader leaves, the clan is deleted.
class Popup_LeaveGroup : public Popup {
public:
    void Setup(const QString& groupId, GroupState playerState);

private:
    void OnConfirm();
    void LeaveAs(GroupState state);
    void OnFailure();

    QString groupId;
    const TapButton confirmButton = Child<TapButton>("confirmButton");
};

}  // namespace nelka
