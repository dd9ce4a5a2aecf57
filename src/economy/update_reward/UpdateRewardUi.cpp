/*
 * Checks for a due gift once, at construction, so a gift that falls due later waits until this
 * node is made again.
 */
#include "economy/update_reward/UpdateRewardUi.h"

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/update_reward/Popup_UpdateReward.h"
#include "economy/update_reward/UpdateRewardManager.h"

namespace nelka {

UpdateRewardUi::UpdateRewardUi(std::function<void()> showWonRewards) {
    if (!ServiceLocator::Find<UpdateRewardManager>().IsRewardDue()) return;
    OpenOverlay<Popup_UpdateReward>().Setup(Guard(std::move(showWonRewards)));
}

}  // namespace nelka
