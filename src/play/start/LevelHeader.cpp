/*
 * Fills the head of a start popup for one level, then keeps a countdown to the end of the
 * double-reward period running in it.
 */
#include "play/start/LevelHeader.h"

#include "core/ServiceLocator.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "engine/Persian.h"
#include "engine/Time.h"
#include "play/flow/LevelReward.h"
#include "play/level/LevelInfo.h"

namespace nelka {

void LevelHeader::SetUpHeader(int levelIndex) {
    const int difficulty = int(LevelInfo::DifficultyOf(levelIndex));
    node.Set("title", QString("مرحله %1").arg(levelIndex + 1));
    node.Set("difficulty", difficulty);
    headerTagParent.Set("difficulty", difficulty);
    coinCount.SetNumber(WinLevelRewardCoin(levelIndex));
    UpdateTimer();
}

Task LevelHeader::UpdateTimer() {
    const MultiplyingRewardManager& period = ServiceLocator::Find<MultiplyingRewardManager>();
    // Goes round once a second while the factor is above 1, so the tag goes off within about a
    // second of the period's end. With a factor of 1 it only clears the tag.
    while (period.MultiplayerAmount() > 1) {
        headerTagParent.Set("doubled", true);
        doubleRewardText.SetText(CountdownText(DeviceClock::Now().secsTo(period.GetFinishDate())));
        co_await RealSeconds(1);
    }
    headerTagParent.Set("doubled", false);
}

}  // namespace nelka
