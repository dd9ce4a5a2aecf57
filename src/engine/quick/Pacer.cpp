#include "engine/quick/Pacer.h"

#include <QMouseEvent>
#include <QWindow>

#include "engine/Loop.h"
#include "engine/Time.h"

namespace nelka {
namespace {

constexpr int livelyMilliseconds = 16;
constexpr int calmMilliseconds = 41;
constexpr int hiddenMilliseconds = 100;

constexpr double livelyAfterMotion = 0.25;
/// Long enough for a flung list to come to rest.
constexpr double livelyAfterInput = 2.5;

double livelyUntil = 0;

void StayLively(double seconds) {
    livelyUntil = std::max(livelyUntil, Time::RealTime() + seconds);
}

}  // namespace

Pacer::Pacer(QWindow& window) : window(window) {
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Step(); });
    sinceLastFrame.start();
    timer.start(livelyMilliseconds);
    window.installEventFilter(this);
}

void Pacer::NoteMotion() {
    StayLively(livelyAfterMotion);
}

bool Pacer::eventFilter(QObject*, QEvent* event) {
    const bool isHovering = event->type() == QEvent::MouseMove && !static_cast<QMouseEvent*>(event)->buttons();
    if (event->isInputEvent() && !isHovering) {
        StayLively(livelyAfterInput);
        ChooseRate();
    }
    return false;
}

void Pacer::Step() {
    const double seconds = double(sinceLastFrame.nsecsElapsed()) / 1e9;
    sinceLastFrame.start();
    Loop::Current().Step(seconds);
    ChooseRate();
}

void Pacer::ChooseRate() {
    const int shownInterval = Time::RealTime() < livelyUntil ? livelyMilliseconds : calmMilliseconds;
    const int interval = window.isExposed() ? shownInterval : hiddenMilliseconds;
    if (timer.interval() != interval) timer.setInterval(interval);
}

}  // namespace nelka
