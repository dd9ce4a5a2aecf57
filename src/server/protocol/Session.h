#pragma once

#include <QString>
#include <optional>

namespace nelka {

/// A login to the game server: who the player is there, and the tokens that prove it. Never log the tokens.
struct Session {
    QString userId;
    QString username;
    bool created = false;  ///< this login made the account
    QString token;
    QString refreshToken;
    qint64 tokenSeconds = 0;  ///< from the first login's token issue to this token's expiry

    /// Reads the server's answer to a login or a refresh; nothing when it is no such answer.
    static std::optional<Session> Read(const QByteArray& answer);
};

}  // namespace nelka
