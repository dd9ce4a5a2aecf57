#pragma once

#include "engine/Record.h"

namespace nelka {

/// The boosters that the player picks before a level, as flags: a value can stand for a whole selection.
enum class PreBoosterType { None = 0, Kite = 1, Spring = 2, ExtraSlot = 4, All = -1 };
NELKA_ENUM(PreBoosterType, None, Kite, Spring, ExtraSlot, All)

inline constexpr std::array allPreBoosters{PreBoosterType::Kite, PreBoosterType::Spring, PreBoosterType::ExtraSlot};

constexpr PreBoosterType operator|(PreBoosterType a, PreBoosterType b) {
    return PreBoosterType(int(a) | int(b));
}
constexpr PreBoosterType Without(PreBoosterType set, PreBoosterType part) {
    return PreBoosterType(int(set) & ~int(part));
}
constexpr bool HasFlag(PreBoosterType set, PreBoosterType flag) {
    return (int(set) & int(flag)) != 0;
}

}  // namespace nelka
