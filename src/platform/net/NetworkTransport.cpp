#include "platform/net/NetworkTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebSocket>

namespace nelka {
namespace {

constexpr qint64 largestAnswerBytes = 64 << 20;

/// Counts itself among the awaited answers for as long as it exists.
struct Awaited {
    Awaited() { ++count; }
    Awaited(const Awaited&) = delete;
    ~Awaited() { --count; }
    static inline int count = 0;
};

/// Qt answers the server's control pings by itself.
class NetworkSocket : public Socket {
public:
    explicit NetworkSocket(const QUrl& url) {
        socket.setMaxAllowedIncomingMessageSize(largestAnswerBytes);
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            inbox.push_back(text.toUtf8());
            awaited.reset();
        });
        QObject::connect(&socket, &QWebSocket::connected, [this] { Become(State::Open); });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { Become(State::Closed); });
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this] { Become(State::Closed); });
        awaited.emplace();
        socket.open(url);
    }

    ~NetworkSocket() override {
        socket.disconnect();
        socket.close();
    }

    void Send(const QByteArray& frame) override {
        if (state != State::Open) return;
        awaited.emplace();
        socket.sendTextMessage(QString::fromUtf8(frame));
    }

private:
    void Become(State next) {
        state = next;
        awaited.reset();
    }

    std::optional<Awaited> awaited;
    QWebSocket socket;
};

}  // namespace

class NetworkTransport::Download : public Exchange {
public:
    /// Without a reply it stands for a request that was refused before it was sent.
    explicit Download(QNetworkReply* reply) : reply(reply) {}

    std::optional<HttpResponse> Poll() override {
        if (!reply) return HttpResponse{.error = "Not an http or https address."};
        if (reply->bytesAvailable() > largestAnswerBytes) return HttpResponse{.error = "The answer is too large."};
        if (!reply->isFinished()) return std::nullopt;

        // The codes below this one mean that the connection failed, perhaps in the middle of the body.
        const bool broken =
            reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (broken || status == 0) return HttpResponse{.error = reply->errorString()};
        return HttpResponse{.status = status, .body = reply->readAll()};
    }

    double Progress() const override {
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        return total > 0 ? std::min(1.0, double(reply->bytesAvailable()) / total) : 0;
    }

private:
    std::unique_ptr<QNetworkReply> reply;
    Awaited awaited;
};

NetworkTransport::NetworkTransport(QUrl server) : server(std::move(server)) {}

NetworkTransport::~NetworkTransport() {
    EndLife();  // the replies under way must go before their manager
}

bool NetworkTransport::IsAnswerAwaited() {
    return Awaited::count > 0;
}

std::unique_ptr<Socket> NetworkTransport::OpenSocket(const QString& target) {
    QUrl url = Resolve(target);
    url.setScheme(url.scheme() == "https" ? "wss" : "ws");
    return std::make_unique<NetworkSocket>(url);
}

std::unique_ptr<Transport::Exchange> NetworkTransport::Begin(const HttpRequest& request) {
    // Addresses come from the server's data, and Qt would just as well read a "file:" one.
    const QUrl url = Resolve(request.url);
    if (url.scheme() != "http" && url.scheme() != "https") return std::make_unique<Download>(nullptr);

    QNetworkRequest message(url);
    if (!request.body.isEmpty()) message.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // The game server's answers are a few hundred bytes of JSON, of which compression saves little, while Nakama
    // makes a compressor of over half a megabyte for every answer that it may compress: with many players that is
    // most of its memory and its slowest answers. Files from elsewhere may still come compressed.
    if (request.url.startsWith('/')) message.setRawHeader("Accept-Encoding", "identity");
    if (!request.authorization.isEmpty()) {
        message.setRawHeader("Authorization", request.authorization);
        message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }
    if (!network) network = std::make_unique<QNetworkAccessManager>();
    return std::make_unique<Download>(network->sendCustomRequest(message, request.method, request.body));
}

QUrl NetworkTransport::Resolve(const QString& url) const {
    return QUrl(url.startsWith('/') ? server.toString(QUrl::StripTrailingSlash) + url : url);
}

}  // namespace nelka
