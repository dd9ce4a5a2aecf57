/*
 * Lets the game talk to a LocalServer in its own process through the same interface as to a remote
 * one. Requests whose address begins with a slash are answered by a direct call and wrapped in an
 * Answered, which the caller polls until the delay is over; others go on to NetworkTransport.
 * Sockets pass frames straight to the server and collect its replies in the inbox. The server is
 * updated once at the start of each frame.
 */
#include "app/EmbeddedTransport.h"

#include <QUrlQuery>

#include "engine/Loop.h"
#include "engine/Time.h"
#include "local_server/LocalServer.h"

namespace nelka {
namespace {

class EmbeddedSocket : public Socket {
public:
    EmbeddedSocket(local::LocalServer& server, const QByteArray& token) : server(server) {
        // Both callbacks hold this object's address, which is why the destructor closes the
        // socket. No id means that the server refused the token, and the socket is then closed
        // from the start.
        id = server.OpenSocket(token, {.received = [this](const QByteArray& frame) { inbox.push_back(frame); },
                                       .closed = [this](int, const QString&) { state = State::Closed; }});
        state = id ? State::Open : State::Closed;
    }

    ~EmbeddedSocket() override {
        if (id) server.CloseSocket(*id);
    }

    void Send(const QByteArray& frame) override {
        // Frames sent while the socket is not open are dropped without a word.
        if (state == State::Open) server.Send(*id, frame);
    }

private:
    local::LocalServer& server;
    std::optional<local::SocketId> id;
};

}  // namespace

/// The server has done its work already; the answer is held back for as long as the server asks.
class EmbeddedTransport::Answered : public Exchange {
public:
    explicit Answered(const local::Response& answer)
        : response{.status = answer.status, .body = answer.body},
          dueAt(Time::RealTime() + std::chrono::duration<double>(answer.delay).count()) {
        // Status 0 stands for no answer at all, so it gets an error text in place of a body's
        // message.
        if (response.status == 0) response.error = "The server is down.";
    }

    std::optional<HttpResponse> Poll() override {
        // With a delay of 250 ms and a start at 10.0 s, it returns nothing until 10.25 s. The
        // response is copied, so a later poll gets it again.
        return Time::RealTime() >= dueAt ? std::optional(response) : std::nullopt;
    }

private:
    HttpResponse response;
    double dueAt;
};

EmbeddedTransport::EmbeddedTransport(local::LocalServer& server) : NetworkTransport({}), server(server) {
    Loop::Current().frameBegan.Add(*this, [&server] { server.Update(); });
}

std::unique_ptr<Socket> EmbeddedTransport::OpenSocket(const QString& target) {
    // Only the token counts here: a target ending in "?token=abc" gives "abc", and one without a
    // token gives an empty string.
    return std::make_unique<EmbeddedSocket>(server, QUrlQuery(QUrl(target)).queryItemValue("token").toUtf8());
}

std::unique_ptr<Transport::Exchange> EmbeddedTransport::Begin(const HttpRequest& request) {
    if (!request.url.startsWith('/')) return NetworkTransport::Begin(request);
    return std::make_unique<Answered>(
        server.Handle({request.method, request.url.toUtf8(), request.authorization, request.body}));
}

}  // namespace nelka
