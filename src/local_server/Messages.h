#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace nelka::local {

/// An HTTP request as it would arrive over the network.
struct Request {
    QByteArray method;         ///< "GET", "POST", "PUT" or "DELETE"
    QByteArray target;         ///< path and query, percent-encoded: "/v2/group?name=%25a%25&limit=20"
    QByteArray authorization;  ///< the Authorization header: "Basic ..." or "Bearer ..."
    QByteArray body;
};

/// The answer to a request.
struct Response {
    int status = 0;  ///< the HTTP status; 0 when the server is down and nothing answers
    QByteArray body;
    QByteArray contentType = "application/json";
    std::chrono::milliseconds delay{0};  ///< how long the transport is to hold the answer back (see Steering)
    bool signedIn = false;               ///< answered for a valid session token, or for a login with the server key
};

/// The client's end of a realtime socket. Both are called from inside the server's methods, so they should queue
/// what they get and must not call the server.
struct SocketPeer {
    std::function<void(const QByteArray& frame)> received;
    std::function<void(int code, const QString& reason)> closed;  ///< only when the server ends the socket
};

using SocketId = int;

}  // namespace nelka::local
