#include "engine/Failure.h"
#include "engine/Process.h"
#include "local_server/Context.h"
#include "local_server/main/Checkpointer.h"
#include "local_server/main/HttpFront.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace nelka::local {
namespace {

void ParseArguments(QCommandLineParser& arguments) {
    const Options defaults;
    const auto seconds = [](std::chrono::seconds span) { return QString::number(span.count()); };
    arguments.setApplicationDescription("Nelka's stand-in game server, for several players: nelka --server URL");
    arguments.addHelpOption();
    arguments.addOptions({
        {"port", "The port to listen on; 0 takes a free one.", "N", "7350"},
        {"data", "The folder of the server's database.", "DIR"},
        {"key", "The server key that a login must present.", "K", defaults.serverKey},
        {"listen", "The address to listen on (default: loopback).", "ADDRESS", "127.0.0.1"},
        {"token-seconds", "How long a session token lasts.", "N", seconds(defaults.tokenLife)},
        {"refresh-seconds", "How long a refresh token lasts.", "N", seconds(defaults.refreshTokenLife)},
        {"connections", "At most this many open connections in all; by default fewer when descriptors are short.", "N",
         QString::number(ConnectionCount::Limits().inAll)},
        {"peer-connections", "At most this many open connections from one address.", "N",
         QString::number(ConnectionCount::Limits().perPeer)},
    });
    arguments.process(*QCoreApplication::instance());
}

int Number(const QCommandLineParser& arguments, const QString& name, int lowest, int highest) {
    bool isNumber = false;
    const int number = arguments.value(name).toInt(&isNumber);
    if (!isNumber || number < lowest || number > highest) {
        throw Failure(QString("--%1 takes a number from %2 to %3").arg(name).arg(lowest).arg(highest));
    }
    return number;
}

Options ReadOptions(const QCommandLineParser& arguments) {
    constexpr int Year = 365 * 24 * 3600;
    if (arguments.value("data").isEmpty()) throw Failure("--data DIR is required");
    if (arguments.value("key").isEmpty()) throw Failure("--key must not be empty");
    Options options;
    options.dataFolder = arguments.value("data");
    options.serverKey = arguments.value("key");
    options.tokenLife = std::chrono::seconds(Number(arguments, "token-seconds", 1, Year));
    options.refreshTokenLife = std::chrono::seconds(Number(arguments, "refresh-seconds", 1, Year));
    options.checkpoints = false;  // a Checkpointer makes them
    return options;
}

/// The connections that the descriptors allow: the soft limit is raised as far as the hard one, and a few are kept
/// for the database and the files being served, so that connections never take the last one.
int DescriptorsForConnections() {
    constexpr rlim_t KeptForFiles = 32;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::numeric_limits<int>::max();
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return int(std::clamp<rlim_t>(limit.rlim_cur, KeptForFiles + 1, std::numeric_limits<int>::max()) - KeptForFiles);
}

ConnectionCount::Limits ReadLimits(const QCommandLineParser& arguments) {
    const int descriptors = DescriptorsForConnections();
    int inAll = Number(arguments, "connections", 1, std::numeric_limits<int>::max());
    if (!arguments.isSet("connections")) {
        inAll = std::min(inAll, descriptors);
    } else if (inAll > descriptors) {
        std::fprintf(stderr, "nelka-server: warning: the descriptors allow %d connections in all\n", descriptors);
    }
    return {.inAll = inAll, .perPeer = Number(arguments, "peer-connections", 1, std::numeric_limits<int>::max())};
}

/// What a flood's buffers took, glibc keeps when they are freed; it gives memory back to the system only when asked.
void GiveBackFreedMemory() {
    constexpr size_t WorthGivingBack = 16 * 1024 * 1024;
    if (mallinfo2().fordblks > WorthGivingBack) malloc_trim(0);
}

int Serve() {
    QCommandLineParser arguments;
    ParseArguments(arguments);
    const QHostAddress address(arguments.value("listen"));
    if (address.isNull()) throw Failure("--listen takes an IP address");
    const int wantedPort = Number(arguments, "port", 0, 65535);

    const Options options = ReadOptions(arguments);
    LocalServer server(options);
    server.Open();
    const Checkpointer checkpointer(DatabaseFile(options.dataFolder));
    HttpFront front(server);
    const quint16 port = front.Listen(address, quint16(wantedPort), ReadLimits(arguments));
    std::printf("listening on http://%s:%d\n", qPrintable(address.toString()), port);
    std::fflush(stdout);

    QTimer ticks;
    ticks.callOnTimeout([&server] { server.Update(); });
    ticks.start(std::chrono::seconds(1));
    QTimer trims;
    trims.callOnTimeout(GiveBackFreedMemory);
    trims.start(std::chrono::seconds(10));
    return QCoreApplication::exec();
}

}  // namespace
}  // namespace nelka::local

int main(int argc, char** argv) {
    // Qt's own event loop for sockets, not GLib's: GLib's walks every connection at each wake-up, which at a few
    // thousand players took the server's one thread whole (a login then waited over a second; with Qt's, 14 ms).
    qputenv("QT_NO_GLIB", "1");
    try {
        const nelka::Process process(argc, argv, nelka::Process::Console);
        return nelka::local::Serve();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "nelka-server: %s\n", failure.what());
        return 1;
    }
}
