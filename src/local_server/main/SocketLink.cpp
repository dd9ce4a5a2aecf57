#include "local_server/main/SocketLink.h"

#include <QUrlQuery>
#include <QWebSocket>

namespace nelka::local {
namespace {

constexpr std::chrono::seconds PingEvery{15};
constexpr std::chrono::seconds PongWithin{25};
constexpr std::chrono::seconds CloseWithin{2};
const QString TooFast = QString("Too many messages: a socket may send %1 a second.").arg(MessageRate::PerSecond);

}  // namespace

SocketLink::SocketLink(LocalServer& server, std::unique_ptr<QWebSocket> webSocket, QObject* parent)
    : QObject(parent), server(server), socket(std::move(webSocket)) {
    socket->setParent(nullptr);
    socket->setMaxAllowedIncomingFrameSize(LocalServer::MaxFrameBytes);
    socket->setMaxAllowedIncomingMessageSize(LocalServer::MaxFrameBytes);
    connect(socket.get(), &QWebSocket::disconnected, this, &QObject::deleteLater);

    // Queued, because a socket that breaks while it is written to would call back into the core.
    const auto later = [this](auto work) { QMetaObject::invokeMethod(this, work, Qt::QueuedConnection); };
    const SocketPeer peer{
        .received = [this,
                     later](const QByteArray& frame) { later([this, frame] { socket->sendTextMessage(frame); }); },
        .closed = [this, later](int code, const QString& reason) { later([=, this] { Close(code, reason); }); }};
    id = server.OpenSocket(QUrlQuery(socket->requestUrl()).queryItemValue("token").toUtf8(), peer);
    if (!id) {
        Close(QWebSocketProtocol::CloseCodeNormal, "Missing or invalid token");
        return;
    }
    connect(socket.get(), &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { Receive(text.toUtf8()); });
    connect(socket.get(), &QWebSocket::binaryMessageReceived, this, [this] { Receive({}); });
    sinceOpened.start();
    KeepAlive();
}

SocketLink::~SocketLink() {
    socket->disconnect(this);
    if (id) server.CloseSocket(*id);
}

void SocketLink::Receive(const QByteArray& frame) {
    switch (rate.Take(sinceOpened.elapsed())) {
        case MessageRate::Verdict::Pass: server.Send(*id, frame); break;
        case MessageRate::Verdict::Refuse: server.Refuse(*id, frame, TooFast); break;
        case MessageRate::Verdict::Close: Close(QWebSocketProtocol::CloseCodePolicyViolated, TooFast); break;
    }
}

void SocketLink::KeepAlive() {
    connect(&pings, &QTimer::timeout, this, [this] { socket->ping(); });
    connect(socket.get(), &QWebSocket::pong, this, [this] { silence.start(); });
    connect(&silence, &QTimer::timeout, this, [this] { Close(QWebSocketProtocol::CloseCodeNormal, "i/o timeout"); });
    pings.start(PingEvery);
    silence.setTimerType(Qt::PreciseTimer);
    silence.start(PongWithin);
}

void SocketLink::Close(int code, const QString& reason) {
    socket->close(QWebSocketProtocol::CloseCode(code), reason);
    QTimer::singleShot(CloseWithin, this, &QObject::deleteLater);
}

}  // namespace nelka::local
