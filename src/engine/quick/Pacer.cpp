#include "engine/quick/Pacer.h"

#include <QMouseEvent>
#include <QWindow>

#include "engine/Loop.h"
#include "engine/Time.h"

namespace nelka {
namespace {

constexpr int hiddenMilliseconds = 100;

constexpr double livelyAfterMotion = 0.25;
/// Long enough for a flung list to come to rest.
constexpr double livelyAfterInput = 2.5;

}  // namespace

void Liveliness::NoteMotion() {
    if (Liveliness* const liveliness = Instance()) liveliness->StayLively(livelyAfterMotion);
}

void Liveliness::NoteInput() {
    StayLively(livelyAfterInput);
}

bool Liveliness::IsLively() const {
    return Time::RealTime() < livelyUntil;
}

void Liveliness::StayLively(double seconds) {
    livelyUntil = std::max(livelyUntil, Time::RealTime() + seconds);
}

Pacer::Pacer(QWindow& window, Liveliness& liveliness) : window(window), liveliness(liveliness) {
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Step(); });
    sinceLastFrame.start();
    timer.start(livelyMilliseconds);
    window.installEventFilter(this);
}

bool Pacer::eventFilter(QObject*, QEvent* event) {
    const bool isHovering = event->type() == QEvent::MouseMove && !static_cast<QMouseEvent*>(event)->buttons();
    if (event->isInputEvent() && !isHovering) {
        liveliness.NoteInput();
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
    const int shownInterval = liveliness.IsLively() ? livelyMilliseconds : calmMilliseconds;
    const int interval = window.isExposed() ? shownInterval : hiddenMilliseconds;
    if (timer.interval() != interval) timer.setInterval(interval);
}

}  // namespace nelka
