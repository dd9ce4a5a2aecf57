/*
 * Picks the coins for a win by the level's difficulty. The remote setting can lower only the
 * reward of levels that are neither HARD nor VERYHARD, and an index past the last level counts as
 * EASY, so it pays like a normal one.
 */
#include "play/flow/LevelReward.h"

#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "play/level/LevelInfo.h"
#include "services/analytics/BIManager.h"

namespace nelka {

int WinLevelRewardCoin(int levelIndex) {
    const GameData& data = GameInitializer::Instance().gameData;
    const Difficulty difficulty = LevelInfo::DifficultyOf(levelIndex);
    if (difficulty == Difficulty::VERYHARD) return data.superHardLevelRewardCoin;
    if (difficulty == Difficulty::HARD) return data.hardLevelRewardCoin;
    const bool isReduced = ServiceLocator::Find<BIManager>().GetRemoteConfigsValue("level_reward_1") == "coin5";
    return isReduced ? 5 : data.normalLevelRewardCoin;
}

}  // namespace nelka
