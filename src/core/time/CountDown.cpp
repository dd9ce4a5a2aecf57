/*
 * Formats seconds as countdown texts, and writes them into labels either through a tick listener
 * or through a task that runs until a given moment.
 */
#include "core/time/CountDown.h"

#include "core/Call.h"
#include "engine/Persian.h"
#include "engine/Time.h"

namespace nelka {

QString ShortCountdownText(qint64 seconds) {
    return CountdownText(seconds);
}

QString FullCountdownText(qint64 seconds) {
    return CountdownText(seconds, true);
}

QString HoursCountdownText(qint64 seconds) {
    // The fields go in as seconds, minutes, hours: 3725 gives 05:02:01 before shaping. Hours do
    // not wrap at 24.
    return Extention::ToFixFarsi(
        QString::asprintf("%02lld:%02lld:%02lld", seconds % 60, seconds / 60 % 60, seconds / 3600));
}

QString CountdownInWords(qint64 seconds) {
    const auto part = [](const char* text, qint64 number) { return Extention::ToFixFarsi(QString(text).arg(number)); };
    const qint64 minutes = seconds / 60;
    // The smaller unit comes first here as well: 3725 seconds give 2 minutes, then 1 hour.
    if (minutes >= 60) return part("%1 دقیقه ", minutes % 60) + part("%1 ساعت ", minutes / 60);
    return part("%1ثانیه", seconds % 60) + part("%1دقیقه ", minutes);
}

std::function<void(qint64)> ShowTimeLeft(Label label, CountdownFormat format) {
    return [label, format](qint64 seconds) { label.SetText(format(seconds)); };
}

Task CountDownTo(Owner&, Label label, QDateTime end, std::function<void()> onEnd, CountdownFormat format) {
    // An end that has already passed goes to onEnd without touching the label.
    while (DeviceClock::Now() <= end) {
        label.SetText(format(DeviceClock::Now().secsTo(end)));
        co_await RealSeconds(1);
    }
    Call(onEnd);
}

}  // namespace nelka
