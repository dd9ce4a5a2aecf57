#include "engine/quick/Pacer.h"

#include <QMouseEvent>
#include <QWindow>
#include <ctime>

#include "engine/Loop.h"
#include "engine/Time.h"

namespace nelka {
namespace {

constexpr int hiddenMilliseconds = 100;

/// Of the whole process, as the player's processor pays it: Qt's painter splits a large fill among threads of its
/// own, which this thread only waits for.
double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

}  // namespace

Pacer::Pacer(QWindow& window, Pace& pace) : window(window), pace(pace) {
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Step(); });
    sinceLastFrame.start();
    processorAtLastFrame = ProcessorSeconds();
    timer.start(qRound(Pace::livelySeconds * 1000));
    window.installEventFilter(this);
}

bool Pacer::eventFilter(QObject*, QEvent* event) {
    const bool isHovering = event->type() == QEvent::MouseMove && !static_cast<QMouseEvent*>(event)->buttons();
    if (event->isInputEvent() && !isHovering) {
        pace.NoteInput();
        ChooseRate();
    }
    return false;
}

void Pacer::Step() {
    // What was spent since the last step drew that frame.
    const double processor = ProcessorSeconds();
    pace.NoteFrameCost(processor - std::exchange(processorAtLastFrame, processor));
    const double seconds = double(sinceLastFrame.nsecsElapsed()) / 1e9;
    sinceLastFrame.start();
    Loop::Current().Step(seconds);
    ChooseRate();
}

void Pacer::ChooseRate() {
    const int shownInterval = qRound(pace.FrameSeconds() * 1000);
    const int interval = window.isExposed() ? shownInterval : hiddenMilliseconds;
    if (timer.interval() != interval) timer.setInterval(interval);
}

}  // namespace nelka
