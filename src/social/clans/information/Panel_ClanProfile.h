#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// A player's account name and clan.
class Panel_ClanProfile : public Panel {
public:
    /// Without an id, the player's own.
    void Setup(const QString& targetPlayerId = {});
};

}  // namespace nelka
