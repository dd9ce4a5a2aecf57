#pragma once

#include <QtGlobal>

namespace nelka::local {

/// How fast one realtime socket may send: a bucket of `Burst` messages that refills at `PerSecond`. The server answers
/// a socket's messages one after another on one thread, so a client that floods would otherwise make every other
/// player wait behind its backlog.
class MessageRate {
public:
    static constexpr int PerSecond = 10;
    static constexpr int Burst = 20;

    enum class Verdict {
        Pass,
        Refuse,  ///< answer it with an error, and do nothing else
        Close,   ///< the client has gone on regardless
    };

    /// Counts one message arriving at `now`, in milliseconds of a steady clock.
    Verdict Take(qint64 now);

private:
    double tokens = Burst;
    qint64 filledAt = 0;
    int refusedInARow = 0;
};

}  // namespace nelka::local
