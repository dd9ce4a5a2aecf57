#pragma once

#include "core/IService.h"
#include "platform/os/Os.h"

namespace nelka {

/// Tells which release of its system the device runs.
class AndroidVersionManager : public IService {
public:
    QString RELEASE() const { return Os::Release(); }

    /// From release 13 on, a notification needs the player's permission.
    bool NeedsNotificationPermission() const { return RELEASE().toInt() > 12; }
};

}  // namespace nelka
