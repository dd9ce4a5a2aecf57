/*
 * Relays the game's connections to a real server and steers the requests on their way. Each
 * accepted connection becomes a Link with a second socket to the server: bytes from the game
 * gather until a request is whole, are logged, failed or delayed, and then wait until the server's
 * side is connected. Replies go back unread. Once a socket's handshake is let through, the link
 * stops parsing and passes on what comes.
 */
#include "drive/ServerProxy.h"

#include <QTcpSocket>
#include <QTimer>

#include "engine/Json.h"
#include "local_server/api/ApiCall.h"

namespace nelka::drive {
namespace {

/// One request read off the stream, and how many bytes of it there were; nothing while it is incomplete.
std::optional<std::pair<local::Request, qsizetype>> ReadRequest(const QByteArray& stream) {
    const qsizetype headEnd = stream.indexOf("\r\n\r\n");
    if (headEnd < 0) return std::nullopt;
    // Lines are split at the line feed, and trimming removes the carriage return left on each.
    // Header names are compared in lower case, as HTTP does not tell the cases apart.
    const QList<QByteArray> lines = stream.left(headEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    local::Request request{start.value(0), start.value(1), {}, {}};
    qsizetype length = 0;
    for (const QByteArray& line : lines.mid(1)) {
        const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
        const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
        if (name == "content-length") length = value.toLongLong();
        if (name == "authorization") request.authorization = value;
    }
    // The 4 is the blank line's "\r\n\r\n". A head of 100 bytes with a body of 20 makes 124, and
    // until that many have come the request counts as incomplete. Without a Content-Length the
    // body is empty.
    const qsizetype size = headEnd + 4 + length;
    if (stream.size() < size) return std::nullopt;
    request.body = stream.mid(headEnd + 4, length);
    return std::pair(request, size);
}

QByteArray FailureReply() {
    const QByteArray body = R"({"code":13,"message":"This request is set to fail."})";
    return "HTTP/1.1 500 Internal Server Error\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

/// A connection of the game's and its own to the server. Requests are read whole, so that each can be logged and
/// steered; after a socket's handshake the rest passes as it comes.
class ServerProxy::Link : public QObject {
public:
    Link(ServerProxy& proxy, QTcpSocket* client) : QObject(&proxy.listener), proxy(proxy), client(client) {
        proxy.links.insert(this);
        // The client's socket now lives and dies with the link, which is itself a child of the
        // listener.
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, [this] { FromClient(); });
        connect(client, &QTcpSocket::disconnected, this, [this] { deleteLater(); });
        connect(&upstream, &QTcpSocket::readyRead, this, [this] { this->client->write(upstream.readAll()); });
        connect(&upstream, &QTcpSocket::disconnected, this, [this] { this->client->disconnectFromHost(); });
        connect(&upstream, &QTcpSocket::errorOccurred, this, [this] { this->client->abort(); });
        connect(&upstream, &QTcpSocket::connected, this, [this] { Flush(); });
        upstream.connectToHost(proxy.server.host(), quint16(proxy.server.port(80)));
    }

    /// Neither socket may call back into a link that is going.
    ~Link() override {
        upstream.disconnect();
        client->disconnect();
        proxy.links.erase(this);
    }

    void Cut() {
        // Aborting the client may already ask for the link's deletion through its signal. As that
        // is deferred to the event loop, the link is still there for the second abort.
        client->abort();
        upstream.abort();
    }

private:
    void FromClient() {
        pending += client->readAll();
        // One read may bring part of a request or several at once, so whole ones are taken off the
        // front until the rest is incomplete. Steer may set isRaw in the midst of this; what came
        // behind the handshake is then forwarded unparsed.
        while (!isRaw) {
            const auto read = ReadRequest(pending);
            if (!read) return;
            const QByteArray bytes = pending.left(read->second);
            pending.remove(0, read->second);
            Steer(read->first, bytes);
        }
        Forward(std::exchange(pending, {}));
    }

    void Steer(const local::Request& request, const QByteArray& bytes) {
        const bool isSocket = request.target.startsWith("/ws");
        // A request may hold several calls. One that is to fail fails the whole request, and the
        // longest delay applies to it: with 200 ms and 500 ms it waits 500. All are recorded, the
        // failing ones too.
        std::vector<local::Call> calls =
            isSocket ? std::vector<local::Call>{{{}, "socket", {}}} : local::ApiCall(request).Describe();
        bool fails = false;
        std::chrono::milliseconds delay{0};
        for (local::Call& call : calls) {
            fails |= proxy.steering.Fails(call.id);
            delay = std::max(delay, proxy.steering.DelayOf(call.id));
            proxy.steering.Record(std::move(call));
        }
        // The server never hears of a failed request. A failed handshake leaves isRaw unset, so
        // the connection goes on being read as requests.
        if (fails) return void(client->write(FailureReply()));
        isRaw = isSocket;
        if (delay.count() == 0) return Forward(bytes);
        // The link is the timer's context, so a delayed request is dropped if the link is deleted
        // first.
        QTimer::singleShot(delay, this, [this, bytes] { Forward(bytes); });
    }

    void Forward(const QByteArray& bytes) {
        waiting += bytes;
        Flush();
    }

    void Flush() {
        // Until the server's side is connected the bytes stay in `waiting`; the connected signal
        // calls this again and sends them in order.
        if (upstream.state() == QAbstractSocket::ConnectedState) upstream.write(std::exchange(waiting, {}));
    }

    ServerProxy& proxy;
    QTcpSocket* client;
    QTcpSocket upstream;
    QByteArray pending;  ///< from the game, not yet a whole request
    QByteArray waiting;  ///< for the server, which has not yet taken the connection
    bool isRaw = false;
};

ServerProxy::ServerProxy(QUrl server) : server(std::move(server)) {
    // With no port given the system picks a free one, which Address reads back.
    listener.listen(QHostAddress::LocalHost);
    QObject::connect(&listener, &QTcpServer::newConnection, [this] {
        // One signal may stand for several connections, so the queue is emptied each time.
        while (QTcpSocket* client = listener.nextPendingConnection()) {
            if (isDown) {
                client->abort();
                client->deleteLater();
            } else {
                new Link(*this, client);
            }
        }
    });
}

ServerProxy::~ServerProxy() {
    listener.disconnect();
}

QUrl ServerProxy::Address() const {
    return QUrl(QString("http://127.0.0.1:%1").arg(listener.serverPort()));
}

void ServerProxy::SetDown(bool down) {
    isDown = down;
    if (!down) return;
    // The loop walks a copy because a link takes itself out of the set when it is destroyed.
    // Asking twice for the deletion does no harm in Qt, and covers a link whose client gave no
    // signal.
    for (Link* link : std::set(links)) {
        link->Cut();
        link->deleteLater();
    }
}

}  // namespace nelka::drive
