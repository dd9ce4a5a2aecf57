#pragma once

#include "engine/Record.h"

namespace nelka {

/// The season pass that an account holds, or that a reward or an avatar frame needs. A higher kind includes the lower.
enum class TavoPassType { Normal, BattlePass, PremimumPass };
NELKA_ENUM(TavoPassType, Normal, BattlePass, PremimumPass)

}  // namespace nelka
