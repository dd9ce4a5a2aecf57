/*
 * Runs a task that rewrites a label once a second. Each energy event starts it anew, because
 * CountDown reads the state and the finish time only once, before its loop.
 */
#include "economy/energy/HeartTimer.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "economy/energy/EnergyManager.h"
#include "engine/Time.h"

namespace nelka {

HeartTimer::HeartTimer() {
    EventBroker::OnUpdateEnergyUI.Add(*this, [this] { countdown = CountDown(); });
    countdown = CountDown();
}

Task HeartTimer::CountDown() {
    const EnergyManager& energy = ServiceLocator::Find<EnergyManager>();
    const QDateTime finishTime = energy.GetFinishTime();
    if (energy.GetState() == EnergyState::Full) co_return Self<Label>().SetText(Extention::ToFixFarsi("تکمیل"));
    while (true) {
        // Worked out from the clock on each pass, so late wake-ups don't add up.
        Self<Label>().SetText(CountdownText(DeviceClock::Now().secsTo(finishTime)));
        co_await RealSeconds(1);
    }
}

}  // namespace nelka
