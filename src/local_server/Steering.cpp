/*
 * Keeps the faults set for request ids and a bounded log of calls. The log gives up its oldest
 * calls when their number or total size passes its limit, so `loggedBytes` has to change together
 * with `calls`.
 */
#include "local_server/Steering.h"

namespace nelka::local {
namespace {

// Nobody reads the log in normal play, so it must not grow with the run.
constexpr size_t MaxCalls = 1000;
constexpr qsizetype MaxLoggedBytes = 4 * 1024 * 1024;

qsizetype SizeOf(const Call& call) {
    return call.id.size() + call.payload.size();
}

}  // namespace

void Steering::Fail(const QString& id) {
    failing.insert(id);
}

void Steering::Delay(const QString& id, std::chrono::milliseconds delay) {
    delays[id] = delay;
}

void Steering::Tamper(std::function<void(const QString&, QByteArray&)> edit) {
    tamper = std::move(edit);
}

void Steering::Heal() {
    tamper = {};
    failing.clear();
    delays.clear();
}

std::vector<Call> Steering::TakeCalls() {
    std::vector<Call> taken(calls.begin(), calls.end());
    calls.clear();
    loggedBytes = 0;
    return taken;
}

void Steering::Record(Call call) {
    loggedBytes += SizeOf(call);
    calls.push_back(std::move(call));
    // A single call above the size limit removes itself as well: the log is then empty, the count
    // is back at 0 and the loop ends.
    while (calls.size() > MaxCalls || loggedBytes > MaxLoggedBytes) {
        loggedBytes -= SizeOf(calls.front());
        calls.pop_front();
    }
}

bool Steering::Fails(const QString& id) const {
    return failing.contains(id);
}

std::chrono::milliseconds Steering::DelayOf(const QString& id) const {
    // An id's own delay wins over the one set for "*", so with "*" at 300 ms and "time" at 0, only
    // "time" is answered at once.
    const auto found = delays.find(delays.contains(id) ? id : "*");
    return found == delays.end() ? std::chrono::milliseconds(0) : found->second;
}

QByteArray Steering::Tampered(const QString& id, QByteArray reply) const {
    if (tamper) tamper(id, reply);
    return reply;
}

}  // namespace nelka::local
