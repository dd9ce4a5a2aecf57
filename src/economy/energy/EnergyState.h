#pragma once

namespace nelka {

/// How the player's hearts stand. None lasts only until they are first looked at.
enum class EnergyState { None, Full, NotFull, Infinite };

}  // namespace nelka
