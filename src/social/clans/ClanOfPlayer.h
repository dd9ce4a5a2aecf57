#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The strip of a profile that names the player's clan. It stays hidden for a player without one.
class ClanOfPlayer : public Behaviour {
public:
    ClanOfPlayer() { SetActive(false); }

    void LoadPlayerGroup(const QString& playerId);
};

}  // namespace nelka
