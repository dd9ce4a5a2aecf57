#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace nelka::local {

/// One request in the server's log.
struct Call {
    QDateTime time;  ///< by the server's clock
    QString id;
    QByteArray payload;  ///< JSON; empty when the request has none, or when it is a credential
};

/// The faults that a test asks of the server, and the log of what was requested. Requests go by these ids:
/// - a server function: its own id, such as "time";
/// - storage: "read:collection/key", "write:collection/key";
/// - rankings: "leaderboard:ID", "tournament:ID";
/// - "login", "refresh", "account", "delete_account", "users";
/// - "groups", "user_groups", "group_users", "join", "leave", "add", "kick", "promote", "demote", "delete_group";
/// - "history", "socket" (opening one) and a socket message's key, such as "channel_join";
/// - a file: "file:/path".
class Steering {
public:
    /// Until healed, requests with this id get status 500 and change nothing.
    void Fail(const QString& id);
    /// Until healed, HTTP requests with this id are carried out but answered late.
    void Delay(const QString& id, std::chrono::milliseconds delay);
    /// Until healed, every reply passes through `edit`, and so does every socket frame, under the id "frame".
    void Tamper(std::function<void(const QString& id, QByteArray& reply)> edit);
    void Heal();

    /// The requests since the last call, oldest first. Only the latest thousand are kept.
    std::vector<Call> TakeCalls();

    void Record(Call call);
    bool Fails(const QString& id) const;
    std::chrono::milliseconds DelayOf(const QString& id) const;
    QByteArray Tampered(const QString& id, QByteArray reply) const;

private:
    std::set<QString> failing;
    std::map<QString, std::chrono::milliseconds> delays;
    std::function<void(const QString&, QByteArray&)> tamper;
    std::deque<Call> calls;
    qsizetype loggedBytes = 0;
};

}  // namespace nelka::local
