#pragma once

#include "engine/Record.h"

namespace nelka {

/// The power-ups that the player uses during a level.
enum class Powerups { None, Stash, Undo, Shuffle, Magnet };
NELKA_ENUM(Powerups, None, Stash, Undo, Shuffle, Magnet)

inline constexpr std::array allPowerups{Powerups::Stash, Powerups::Undo, Powerups::Shuffle, Powerups::Magnet};

}  // namespace nelka
