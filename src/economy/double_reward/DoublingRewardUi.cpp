#include "economy/double_reward/DoublingRewardUi.h"

#include <QTime>

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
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
        const QTime left = QTime(0, 0).addSecs(int(DeviceClock::Now().secsTo(doubling.GetFinishDate())));
        timerText.SetText(Extention::ToFixFarsi(left.toString("ss:mm:HH")));
        co_await RealSeconds(1);
    }
}

}  // namespace nelka
