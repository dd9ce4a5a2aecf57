#pragma once

#include "engine/Json.h"
#include "local_server/Messages.h"

#include <optional>

namespace nelka::local {

struct Backend;
class Refusal;

/// One request that a client sent over its realtime socket.
class SocketFrame {
public:
    /// Nothing when the text is not a well-formed envelope of a known message.
    static std::optional<SocketFrame> Parse(const QByteArray& text);

    /// Carries the request out and sends its reply, or throws a Refusal.
    void Answer(Backend& backend, SocketId socket) const;
    Json ErrorReply(const Refusal& refusal) const;

    std::string key;  ///< which message it is, such as "channel_join"
    Json message;

private:
    Json Reply(Json envelope) const;
    void JoinChannel(Backend& backend, SocketId socket) const;
    void Write(Backend& backend, SocketId socket) const;

    QString cid;
};

}  // namespace nelka::local
