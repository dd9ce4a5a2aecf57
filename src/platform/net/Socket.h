#pragma once

#include <QByteArray>
#include <deque>

namespace nelka {

/// One WebSocket connection to the game server, from opening to closing. It calls nobody: its user looks at it once
/// a frame. Destroying it hangs up.
class Socket {
public:
    enum class State { Connecting, Open, Closed };

    virtual ~Socket() = default;
    virtual void Send(const QByteArray& frame) = 0;

    State state = State::Connecting;
    /// The text frames that have arrived and not been taken yet, oldest first.
    std::deque<QByteArray> inbox;
};

}  // namespace nelka
