#pragma once

#include "engine/Record.h"

namespace nelka {

/// What a player can gain or spend, as analytics name it.
enum class ResourceType {
    Stash,
    Undo,
    Shuffle,
    Energy,
    InfiniteEnergy,
    DCurrency,
    Coin,
    Multiple,
    Kite,
    Spring,
    ExtraSlot,
    Magnet,
    MagnetLT,
    StashLT,
    UndoLT,
    ShuffleLT,
};
NELKA_ENUM(ResourceType, Stash, Undo, Shuffle, Energy, InfiniteEnergy, DCurrency, Coin, Multiple, Kite, Spring,
           ExtraSlot, Magnet, MagnetLT, StashLT, UndoLT, ShuffleLT)

}  // namespace nelka
