#include "core/time/TrustedCountdown.h"

#include "core/ServiceLocator.h"
#include "core/time/TimeManager.h"

namespace nelka {
namespace {

std::optional<QDateTime> Now() {
    return ServiceLocator::Find<TimeManager>().TryGetTime();
}

}  // namespace

Task CountDown(Owner& owner, TrustedCountdown countdown) {
    if (!Now()) {
        if (countdown.onUnknown) countdown.onUnknown();
        co_await WaitForTrustedTime(owner);
    }
    // Never end within the call: the caller must hold this task before onEnded can replace it.
    if (countdown.end() < *Now()) co_await NextFrame();
    while (countdown.end() >= *Now()) {
        if (countdown.onTick) countdown.onTick(Now()->secsTo(countdown.end()));
        co_await RealSeconds(1);
    }
    if (countdown.onEnded) countdown.onEnded(*Now());
}

Task WaitForTrustedTime(Owner&) {
    co_await Until([] { return Now().has_value(); });
}

}  // namespace nelka
