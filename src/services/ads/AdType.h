#pragma once

#include "engine/Record.h"

namespace nelka {

/// What a rewarded ad pays for.
enum class AdType { Coin = 1, DailyPuzzle, DoubleCoin };
NELKA_ENUM(AdType, Coin, DailyPuzzle, DoubleCoin)

}  // namespace nelka
