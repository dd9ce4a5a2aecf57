#include "engine/quick/Pacer.h"

#include <QWindow>

#include "engine/Loop.h"

namespace nelka {
namespace {

constexpr int frameMilliseconds = 16;
/// While the window is minimised nothing is drawn, and the clocks need only a few steps a second.
constexpr int hiddenFrameMilliseconds = 100;

}  // namespace

Pacer::Pacer(QWindow& window) : window(window) {
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Step(); });
    sinceLastFrame.start();
    timer.start(frameMilliseconds);
}

void Pacer::Step() {
    const double seconds = double(sinceLastFrame.nsecsElapsed()) / 1e9;
    sinceLastFrame.start();
    Loop::Current().Step(seconds);
    const int interval = window.isExposed() ? frameMilliseconds : hiddenFrameMilliseconds;
    if (timer.interval() != interval) timer.setInterval(interval);
}

}  // namespace nelka
