#include "core/time/CountDown.h"

#include "core/Call.h"
#include "engine/Persian.h"
#include "engine/Time.h"

namespace nelka {

Task CountDownTo(Owner&, Label label, QDateTime end, std::function<void()> onEnd, QString (*format)(qint64)) {
    while (DeviceClock::Now() <= end) {
        const qint64 seconds = DeviceClock::Now().secsTo(end);
        label.SetText(format ? format(seconds) : CountdownText(seconds, true));
        co_await RealSeconds(1);
    }
    Call(onEnd);
}

}  // namespace nelka
