#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace nelka::local {

/// When the bytes that a socket finds waiting can have arrived. The server reads a socket only when its loop comes
/// round to it; once it has fallen behind, a client's messages sent at a steady pace are read all at once, and a rate
/// measured at reading would take them for a burst. They arrived after the socket was last read, and after the loop
/// last had nothing to do, for while it waits it wakes as soon as bytes arrive.
class ArrivalClock : public QObject {
public:
    ArrivalClock();

    /// Milliseconds of a steady clock.
    qint64 Now() const { return clock.elapsed(); }
    /// The earliest moment at which what waits now can have arrived, for a socket last read at `lastRead`.
    qint64 WaitingSince(qint64 lastRead) const { return std::max(lastRead, idleAt); }

private:
    QElapsedTimer clock;
    qint64 idleAt = 0;
};

}  // namespace nelka::local
