#pragma once

#include "engine/Record.h"

namespace nelka {

/// What a quest asks for. Each name is also that of the statistic that counts it.
enum class TournamentQuestType {
    FirstTry,
    CollectCoin,
    CompleteLevel,
    UseStash,
    UseUndo,
    UseShuffle,
    UseMagnet,
    Purchase,
    CollectGoldenTile,
    Play2xRewardInMiniGame,
    UseKite,
    UseSpring,
    UsePlusOneSlot,
    CollectXTile
};
NELKA_ENUM(TournamentQuestType, FirstTry, CollectCoin, CompleteLevel, UseStash, UseUndo, UseShuffle, UseMagnet,
           Purchase, CollectGoldenTile, Play2xRewardInMiniGame, UseKite, UseSpring, UsePlusOneSlot, CollectXTile)

/// The faces that a quest can ask for: the first of the tile catalogue, in its order.
enum class XTiles {
    Pomegranate,
    Fire,
    Pear,
    Plant,
    Moon,
    Gem,
    Raspberry,
    Lovebug,
    Pumpkin,
    Banana,
    GreenLeaf,
    Water,
    Grape,
    Peach,
    RainbowFlower,
    Mushroom
};
NELKA_ENUM(XTiles, Pomegranate, Fire, Pear, Plant, Moon, Gem, Raspberry, Lovebug, Pumpkin, Banana, GreenLeaf, Water,
           Grape, Peach, RainbowFlower, Mushroom)

inline bool IsXTile(int face) {
    return face >= 0 && face <= int(XTiles::Mushroom);
}

}  // namespace nelka
