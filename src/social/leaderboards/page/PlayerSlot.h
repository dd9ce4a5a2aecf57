#pragma once

#include "social/rankings/RankingRow.h"

namespace nelka {

/// One player's place on a leaderboard, with a button to report anyone but oneself.
class PlayerSlot : public RankingRow {
public:
    PlayerSlot();
};

}  // namespace nelka
