#include "core/time/TrustedCountdown.h"

#include "core/ServiceLocator.h"
#include "core/time/TimeManager.h"

namespace nelka {

std::optional<QDateTime> TrustedNow() {
    return ServiceLocator::Find<TimeManager>().TryGetTime();
}

Task CountDown(Owner& owner, TrustedCountdown countdown) {
    if (!TrustedNow()) {
        if (countdown.onUnknown) countdown.onUnknown();
        co_await WaitForTrustedTime(owner);
    }
    // Never end within the call: the caller must hold this task before onEnded can replace it.
    if (countdown.end() < *TrustedNow()) co_await NextFrame();
    while (countdown.end() >= *TrustedNow()) {
        if (countdown.onTick) countdown.onTick(TrustedNow()->secsTo(countdown.end()));
        co_await RealSeconds(1);
    }
    if (countdown.onEnded) countdown.onEnded(*TrustedNow());
}

Task WaitForTrustedTime(Owner&) {
    co_await Until([] { return TrustedNow().has_value(); });
}

}  // namespace nelka
