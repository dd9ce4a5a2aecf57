#pragma once

#include <QString>

#include <map>

namespace nelka::local {

/// How fast one account may send on its realtime sockets: a bucket of `Burst` messages that refills at `PerSecond`.
/// The server answers messages one after another on one thread, so a client that floods would otherwise make every
/// other player wait behind its backlog.
class MessageRate {
public:
    static constexpr int PerSecond = 10;
    static constexpr int Burst = 20;

    enum class Verdict {
        Pass,
        Refuse,  ///< answer it with an error, and do nothing else
        Close,   ///< the client has gone on regardless
    };

    /// Counts one message that arrived at `now`, in milliseconds of a steady clock. Messages read together may come
    /// a little out of order; an earlier one then finds the bucket as the later one left it.
    Verdict Take(qint64 now);
    /// Whether the bucket has filled up again by `now`, so that a new one would be no different.
    bool IsFull(qint64 now) const;

private:
    double tokens = Burst;
    qint64 filledAt = 0;
    int refusedInARow = 0;
};

/// The rates of all accounts, so that neither another socket nor the same one opened again starts a fresh burst.
class AccountRates {
public:
    MessageRate::Verdict Take(const QString& account, qint64 now);

private:
    void ForgetFull(qint64 now);

    std::map<QString, MessageRate> rates;
    qint64 forgotAt = 0;
};

}  // namespace nelka::local
