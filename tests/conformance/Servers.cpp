/*
 * Starts the server that a case runs against and hides its kind behind ServerUnderTest. Start
 * picks one of three: a LocalServer called directly in this process, a nelka-server child process,
 * or a Nakama that is already running. Each fills in the connection that carries requests and the
 * server key that goes with it; the last two share the network wire. They differ most in
 * MoveClock, which adds to an offset, reports a failure or calls a function of the Nakama module.
 */
#include "conformance/Servers.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimeZone>

#include "local_server/LocalServer.h"

namespace nelka::conformance {
namespace {

/// Hands requests to a server in this process. Its clock is the system's, and a test may move it ahead.
class InProcess : public Wire {
public:
    // The clock reads the offset anew each time it is asked, so moving it needs no new server. It
    // holds this object's address, so the object must not move; Embedded keeps it on the heap.
    InProcess() : server({.clock = [this] { return QDateTime::currentDateTimeUtc().addSecs(offset.count()); }}) {}

    Answer Http(const QByteArray& method, const QString& target, const QByteArray& authorization,
                const QByteArray& body) override {
        const local::Response response = server.Handle({method, target.toUtf8(), authorization, body});
        return {response.status, ParseJson(response.body).value_or(Json())};
    }

    std::unique_ptr<TestSocket> Open(const QByteArray& token) override;

    void MoveClock(std::chrono::seconds span) {
        // Spans add up: 8 days and then 2 leave the clock 10 days ahead. The update comes after
        // the change, so that the server runs with the new time.
        offset += span;
        server.Update();
    }

    local::LocalServer server;
    std::chrono::seconds offset{0};
};

// Frames come through the callback while the server is running a call, with no thread or event
// loop between. The socket keeps a reference to the server and must be destroyed before it.
class InProcessSocket : public TestSocket {
public:
    InProcessSocket(local::LocalServer& server, const QByteArray& token) : server(server) {
        id = server.OpenSocket(token, {[this](const QByteArray& frame) { inbox.push_back(Json::parse(frame)); },
                                       [this](int code, const QString&) { closeCode = code; }});
    }
    ~InProcessSocket() override {
        // Closes only a socket that was opened and that the server has not closed itself; any
        // other has nothing left to close.
        if (id && closeCode == 0) server.CloseSocket(*id);
    }

    void Send(const QByteArray& frame) override { server.Send(id.value(), frame); }
    // There is no network to wait for, so the time is ignored and the server is given one turn.
    void Pump(double) override { server.Update(); }

    local::LocalServer& server;
    std::optional<local::SocketId> id;
};

std::unique_ptr<TestSocket> InProcess::Open(const QByteArray& token) {
    auto socket = std::make_unique<InProcessSocket>(server, token);
    if (!socket->id) return nullptr;
    return socket;
}

class Embedded : public ServerUnderTest {
public:
    Embedded() {
        auto inProcess = std::make_unique<InProcess>();
        // The connection owns the wire; this plain pointer is taken before ownership moves there
        // and serves to reach MoveClock, which Wire does not offer.
        server = inProcess.get();
        connection = std::move(inProcess);
        // The server was built with its default options in this respect, so the key is read from
        // the same defaults.
        key = local::Options().serverKey.toUtf8();
    }
    void MoveClock(std::chrono::seconds span) override { server->MoveClock(span); }

private:
    InProcess* server;
};

/// nelka-server with a database of its own, on a free loopback port, for the life of the case.
class Standin : public ServerUnderTest {
public:
    // A constructor cannot return a failure, so it fills `why` and leaves the connection unset.
    // Start checks `why` and then drops the object.
    explicit Standin(QString& why) {
        process.start(QCoreApplication::applicationDirPath() + "/../nelka-server",
                      {"--port", "0", "--data", data.path(), "--key", "conformance"});
        if (!process.waitForReadyRead(10'000)) {
            why = "nelka-server did not start: " + process.readAllStandardError();
            return;
        }
        // With port 0 the system picks a free port, so the address is known only from the first
        // line that the server prints, as its last word.
        connection = NetworkWire(QString(process.readLine()).section(' ', -1).trimmed());
        key = "conformance";
    }
    ~Standin() override {
        // The connection goes first, then the process is asked to end and waited for, so that its
        // database is no longer in use when the directory is removed.
        connection.reset();
        process.terminate();
        process.waitForFinished();
    }

    QString WhyTheClockStays() const override { return "nelka-server keeps the system's clock"; }
    void MoveClock(std::chrono::seconds) override { ADD_FAILURE() << qPrintable(WhyTheClockStays()); }

private:
    // Members are destroyed in reverse order, so the directory must stand before the process to
    // outlive it.
    QTemporaryDir data;
    QProcess process;
};

/// The Nakama that NELKA_NAKAMA names. Its clock moves through the module's test-only function, which answers
/// only to the http key.
class Nakama : public ServerUnderTest {
public:
    explicit Nakama(const QProcessEnvironment& environment)
        : httpKey(environment.value("NELKA_NAKAMA_HTTP_KEY")), filesUrl(environment.value("NELKA_FILES_URL")) {
        connection = NetworkWire(environment.value("NELKA_NAKAMA"));
        key = environment.value("NELKA_NAKAMA_KEY", "defaultkey").toUtf8();
    }

    bool HasSamples() const override { return false; }
    QString FilesUrl() const override { return filesUrl; }
    QString WhyTheClockStays() const override {
        // An empty answer means that the clock can be moved.
        return httpKey.isEmpty() ? "NELKA_NAKAMA_HTTP_KEY is needed to move Nakama's clock" : QString();
    }
    /// The module's test clock is set to an offset from the real one, which is read off the time that it tells.
    void MoveClock(std::chrono::seconds span) override {
        ASSERT_FALSE(httpKey.isEmpty()) << qPrintable(WhyTheClockStays());
        const Answer time = connection->Http("POST", "/v2/rpc/time?unwrap&http_key=" + httpKey, {}, {});
        QDateTime told =
            QDateTime::fromString(QString::fromStdString(time.body.value("time", "")), "yyyy-MM-dd HH:mm:ss");
        told.setTimeZone(QTimeZone::utc());
        ASSERT_TRUE(told.isValid()) << "the module's time: " << time.body.dump();
        // The server's time minus the real one is the offset in force, so spans add up even across
        // cases and runs: told 3,600 seconds ahead, a span of 60 sets 3,660. An offset below 0 is
        // raised to 0.
        const qint64 offset = QDateTime::currentDateTimeUtc().secsTo(told) + span.count();
        const QByteArray payload = ToBytes(Json{{"offset_seconds", std::max<qint64>(offset, 0)}});
        const Answer answer = connection->Http("POST", "/v2/rpc/test_clock?unwrap&http_key=" + httpKey, {}, payload);
        ASSERT_EQ(answer.status, 200) << "the module's test clock: " << answer.body.dump();
    }

private:
    static QByteArray ToBytes(const Json& value) { return QByteArray::fromStdString(value.dump()); }

    QString httpKey;
    QString filesUrl;
};

}  // namespace

std::unique_ptr<ServerUnderTest> ServerUnderTest::Start(const QString& kind, QString& why) {
    if (kind == "embedded") return std::make_unique<Embedded>();
    if (kind == "standin") {
        auto server = std::make_unique<Standin>(why);
        return why.isEmpty() ? std::move(server) : nullptr;
    }
    // Any kind other than the two above is taken as Nakama, and without an address it gives null
    // and a reason.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value("NELKA_NAKAMA").isEmpty()) {
        why = "NELKA_NAKAMA names no Nakama server";
        return nullptr;
    }
    return std::make_unique<Nakama>(environment);
}

}  // namespace nelka::conformance
