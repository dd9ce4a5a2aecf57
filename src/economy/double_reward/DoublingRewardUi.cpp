/*
 * Redraws the badge every real second from the reward manager's state. Setup also runs on each
 * OnRewardMultipleModifire event; it puts a new loop in the SoleTask in place of the old one, so
 * that a change shows without waiting for the next tick.
 */
#include "economy/double_reward/DoublingRewardUi.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/time/CountDown.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "engine/Time.h"

namespace nelka {

DoublingRewardUi::DoublingRewardUi() {
    EventBroker::OnRewardMultipleModifire.Add(*this, &DoublingRewardUi::Setup);
    Setup();
}

Task DoublingRewardUi::CountDown() {
    while (true) {
        const MultiplyingRewardManager& doubling = ServiceLocator::Find<MultiplyingRewardManager>();
        SetActive(doubling.MultiplayerAmount() > 1);
        // The badge has no room for days.
        timerText.SetText(HoursCountdownText(DeviceClock::Now().secsTo(doubling.GetFinishDate()) % 86400));
        co_await RealSeconds(1);
    }
}

}  // namespace nelka
