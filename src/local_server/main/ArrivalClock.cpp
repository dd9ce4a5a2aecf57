/*
 * Notes the time whenever the thread's event loop is about to wait, as the floor for
 * WaitingSince().
 */
#include "local_server/main/ArrivalClock.h"

#include <QAbstractEventDispatcher>
#include <QThread>

namespace nelka::local {

ArrivalClock::ArrivalClock() {
    clock.start();
    connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { idleAt = Now(); });
}

}  // namespace nelka::local
