#pragma once

#include <QString>

#include "engine/Task.h"
#include "server/Reply.h"

namespace nelka {

/// Points on their way to a leaderboard. They wait on the device, go out as one sum, and come back if that fails.
class ScoreQueue : public Owner {
public:
    using Send = std::function<void(int amount, Reply<> reply)>;

    ScoreQueue(QString storeKey, Send send) : storeKey(std::move(storeKey)), send(std::move(send)) {}

    /// Sends whatever is unsent after `delay` seconds, in place of a send that was waiting.
    void Add(int amount, double delay);
    void Clear() { SetUnsent(0); }

private:
    int Unsent() const;
    void SetUnsent(int amount);
    Task SendUnsent(double delay);

    const QString storeKey;
    const Send send;
    SoleTask pendingSend;
};

}  // namespace nelka
