#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <functional>

namespace nelka::local {

/// Socket messages waiting for the core, answered in slices of a few milliseconds between the server's other
/// events. A clan's message goes to every socket of the clan, so when its members all send at once, answering them
/// in one go held up every login and call behind them; in slices, others wait for one slice at most. Messages are
/// counted against their account's rate as they arrive, before they wait here.
class Backlog {
public:
    /// More would mean the server has fallen far behind: the socket's message is refused instead.
    static constexpr size_t MaxWaiting = 4096;

    Backlog();

    /// False when the backlog is full.
    bool Add(std::function<void()> work);

private:
    void Work();

    std::deque<std::function<void()>> waiting;
    QTimer slices;
};

}  // namespace nelka::local
