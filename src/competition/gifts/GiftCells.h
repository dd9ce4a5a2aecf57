#pragma once

#include "competition/gifts/Gift.h"
#include "economy/rewards/display/RewardRows.h"

namespace nelka {

/// Four rewards make the first row and the rest the second; the diamonds join the last of them.
inline void ShowGiftCells(RewardRows& rows, const Reward_Config& config) {
    constexpr size_t firstRowLength = 4;
    rows.Clear();
    for (size_t index = 0; index < config.Rewards.rewards.size(); ++index) {
        if (index == firstRowLength) rows.BreakRow();
        rows.Add(config.Rewards.rewards[index]);
    }
    if (config.GemCount > 0) rows.AddCell().SetupGem(config.GemCount);
    rows.PopIn();
}

}  // namespace nelka
