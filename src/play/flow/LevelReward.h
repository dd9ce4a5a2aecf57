#pragma once

namespace nelka {

/// The coins that winning the level of that index pays, before any multiplier.
int WinLevelRewardCoin(int levelIndex);

}  // namespace nelka
