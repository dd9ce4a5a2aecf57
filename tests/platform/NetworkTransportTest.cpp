#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/net/NetworkTransport.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

/// Answers every request on loopback with "{}" and keeps each request's head, its header names in lower case.
class HeadRecorder {
public:
    HeadRecorder() {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = listener.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] { Read(client); });
        });
    }

    QUrl Address() const { return QUrl(QString("http://127.0.0.1:%1").arg(listener.serverPort())); }

    QStringList heads;

private:
    void Read(QTcpSocket* client) {
        QByteArray& received = partial[client];
        received += client->readAll();
        if (!received.contains("\r\n\r\n")) return;
        heads << QString::fromLatin1(received.left(received.indexOf("\r\n\r\n"))).toLower();
        client->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
        client->disconnectFromHost();
    }

    QTcpServer listener;
    std::map<QTcpSocket*, QByteArray> partial;
};

class NetworkTransportTest : public ProfileTest {
protected:
    /// Sends the request and runs frames until its answer comes; returns the answer's status.
    int Exchange(NetworkTransport& transport, HttpRequest request) {
        std::optional<int> status;
        transport.Send(asker, std::move(request), [&](const HttpResponse& response) { status = response.status; });
        QElapsedTimer clock;
        clock.start();
        while (!status && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            loop.Step();
        }
        return status.value_or(-1);
    }

    Owner asker;
};

// Nakama makes a compressor of its own for every answer that it may compress, which at many players costs it more
// than the few bytes saved; a file from elsewhere may be worth compressing.
TEST_F(NetworkTransportTest, TheGameServerIsAskedForPlainAnswersAndOtherHostsAreNot) {
    HeadRecorder server;
    NetworkTransport transport(server.Address());
    ASSERT_EQ(
        Exchange(transport, {.url = "/v2/rpc/time", .method = "POST", .authorization = "Bearer x", .body = "\"{}\""}),
        200);
    ASSERT_EQ(Exchange(transport, {.url = server.Address().toString() + "/media/room.png"}), 200);

    ASSERT_EQ(server.heads.size(), 2);
    EXPECT_TRUE(server.heads[0].startsWith("post /v2/rpc/time ")) << server.heads[0].toStdString();
    EXPECT_TRUE(server.heads[0].contains("\r\naccept-encoding: identity")) << server.heads[0].toStdString();
    EXPECT_TRUE(server.heads[1].contains(QRegularExpression("\r\naccept-encoding: [^\r]*gzip")))
        << server.heads[1].toStdString();
}

}  // namespace
}  // namespace nelka
