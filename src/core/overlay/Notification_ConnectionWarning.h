#pragma once

#include "core/overlay/Notification.h"

namespace nelka {

/// Tells the player that the connection to the game server has been lost.
class Notification_ConnectionWarning : public Notification {
    void NotificationVisible() override { CloseAfterShowDuration(); }
};

}  // namespace nelka
