/*
 * Carries requests and socket frames to a server over HTTP and WebSocket, turning Qt's
 * asynchronous classes into calls that block. Waiting is done by running the calling thread's
 * event loop in SpinUntil, so callbacks run inside the call that waits. Incoming frames gather in
 * the socket's inbox, from which TestSocket::Take picks the first that fits, pumping between
 * looks.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QWebSocket>

#include "conformance/Wire.h"

namespace nelka::conformance {
namespace {

// Qt gives up on a silent transfer after this time. Http waits one second longer, so that Qt's own
// timeout comes first and finishes the reply.
constexpr int patienceMs = 15'000;

/// Runs the event loop until `done` or the time is up.
bool SpinUntil(const std::function<bool()>& done, double seconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    // Asked once more, so that a condition met in the last round of events still counts when the
    // time is up.
    return done();
}

class NetworkSocket : public TestSocket {
public:
    NetworkSocket(const QString& address, const QByteArray& token) {
        // A frame that is not JSON enters the inbox as null and is not dropped.
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& frame) { inbox.push_back(ParseJson(frame).value_or(Json())); });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] {
            closeCode = socket.closeCode() == QWebSocketProtocol::CloseCodeNormal ? 1000 : int(socket.closeCode());
        });
        QUrl url(address + "/ws?lang=en&status=false&token=" + token);
        url.setScheme(url.scheme() == "https" ? "wss" : "ws");
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.open(url);
        // The constructor blocks until the socket is connected, has closed or 10 seconds have
        // passed. A closeCode of 0 means not closed; Open asks IsOpen which of these it was.
        SpinUntil([this] { return socket.state() == QAbstractSocket::ConnectedState || closeCode != 0; }, 10);
    }

    bool IsOpen() const { return socket.state() == QAbstractSocket::ConnectedState; }
    void Send(const QByteArray& frame) override { socket.sendTextMessage(QString::fromUtf8(frame)); }
    void Pump(double seconds) override {
        // The condition is never met, so this always runs for the full time, and the frames that
        // come meanwhile land in the inbox.
        SpinUntil([] { return false; }, seconds);
    }

private:
    QWebSocket socket;
};

class Network : public Wire {
public:
    explicit Network(QString address) : address(std::move(address)) { manager.setProxy(QNetworkProxy::NoProxy); }

    Answer Http(const QByteArray& method, const QString& target, const QByteArray& authorization,
                const QByteArray& body) override {
        QNetworkRequest request(QUrl(address + target));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        if (!authorization.isEmpty()) request.setRawHeader("Authorization", authorization);
        request.setTransferTimeout(patienceMs);
        std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(request, method, body));
        SpinUntil([&] { return reply->isFinished(); }, patienceMs / 1000.0 + 1);
        const QByteArray text = reply->readAll();
        // When no HTTP response came, the attribute is unset and the status is 0. A body that is
        // not JSON becomes null.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), ParseJson(text).value_or(Json())};
    }

    std::unique_ptr<TestSocket> Open(const QByteArray& token) override {
        auto socket = std::make_unique<NetworkSocket>(address, token);
        if (!socket->IsOpen()) return nullptr;
        return socket;
    }

private:
    QString address;
    QNetworkAccessManager manager;
};

}  // namespace

// The inbox is searched before the clock is checked, so even 0 seconds gives one look, and frames
// from the last Pump are still seen. Frames that do not fit stay in the inbox, in their order, for
// later calls.
std::optional<Json> TestSocket::Take(const std::function<bool(const Json&)>& fits, double seconds) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const auto found = std::ranges::find_if(inbox, fits);
        if (found != inbox.end()) {
            Json frame = *found;
            inbox.erase(found);
            return frame;
        }
        if (clock.elapsed() >= seconds * 1000) return std::nullopt;
        Pump(0.02);
    }
}

std::unique_ptr<Wire> NetworkWire(const QString& address) {
    // Targets begin with a slash, so one at the end of the address would be doubled.
    return std::make_unique<Network>(address.endsWith('/') ? address.chopped(1) : address);
}

}  // namespace nelka::conformance
