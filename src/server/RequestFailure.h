#pragma once

#include <QString>

#include "engine/Json.h"
#include "engine/Record.h"

namespace nelka {

struct HttpResponse;

enum class FailureKind {
    Offline,     ///< no line to the server, or the line broke before the answer
    TimedOut,    ///< no answer within the request's limit
    Refused,     ///< the server said no
    Unreadable,  ///< an answer came, but not the one asked for
};
NELKA_ENUM(FailureKind, Offline, TimedOut, Refused, Unreadable)

/// Why a server request came to nothing, for the log and the tests. What the player is shown does not depend on it.
struct RequestFailure {
    FailureKind kind = FailureKind::Offline;
    int status = 0;   ///< the HTTP status of a refusal; 0 on the socket
    int code = 0;     ///< the server's own error code
    QString message;  ///< the server's message, or what went wrong on the way

    static RequestFailure Of(const HttpResponse& response);
    /// The `error` of a socket's envelope.
    static RequestFailure RefusedOnSocket(const Json& error);
    static RequestFailure Unread(const QString& what) { return {FailureKind::Unreadable, 0, 0, what}; }

    /// One line for the log, as "refused (HTTP 400, code 3): Group is full.".
    QString Describe() const;
};

}  // namespace nelka
