/*
 * Carries a script's lines into the game and the game's faults back out. A line is looked up by
 * its first word in the table of commands, which calls back into the driver to launch, tap, drag
 * or wait; all of these waits come down to Step, which runs one frame and then throws what the log
 * reported during it. The loop's real clock is shared state: waits measure against it, and the
 * server's time is an offset from it, so both move on with the frames. Depending on the options,
 * the game talks to a local server in this process, to a proxy, or straight to the given address.
 */
#include "drive/Driver.h"

#include <QCoreApplication>
#include <QThread>

#include "drive/Command.h"
#include "drive/ServerProxy.h"
#include "engine/Time.h"
#include "local_server/LocalServer.h"
#include "platform/net/NetworkTransport.h"

namespace nelka::drive {
namespace {

// Tehran is three and a half hours ahead of UTC, so 8:30 UTC is 12:00 there. A fixed start keeps
// what depends on the day or the hour the same in each run.
const QDateTime noonInTehran({2026, 1, 10}, {8, 30}, Qt::UTC);
constexpr int dragFrames = 15;

}  // namespace

// The table is made inside the function because entries are added while static variables of other
// source files are initialised, in an order that the language leaves open. A plain global might
// not exist yet at the first of them.
std::map<QString, Command>& Commands() {
    static std::map<QString, Command> commands;
    return commands;
}

std::vector<void (*)(int)>& PlayerSetups() {
    static std::vector<void (*)(int)> setups;
    return setups;
}

std::vector<void (*)(Driver&)>& DriverSetups() {
    static std::vector<void (*)(Driver&)> setups;
    return setups;
}

QSize ParseSize(const QString& text) {
    // "540x960" gives 540 and 960. A part that is missing or is no number becomes 0, which makes
    // the size empty: "540" fails so, and "1x2x3" too, as its second part is "2x3".
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    if (size.isEmpty() || size.width() > 8000 || size.height() > 8000) throw Failure("a size is written as 540x960");
    return size;
}

Driver::Driver(Options given) : loop(given.seed), options(std::move(given)) {
    previousFaultHandler = Log::SetFaultHandler([this](const QString& what) {
        faults.append(what);
        ++faultCount;
    });
    settings.profile = options.profile.isEmpty() ? temporaryProfile.path() : options.profile;
    settings.server = options.server;
    DeviceClock::SetZone("Asia/Tehran");
    DeviceClock::Simulate(noonInTehran);
    SetServerTime(noonInTehran);
    // There are three cases. No address makes a local server, whose clock is this driver's
    // ServerTime; an http address is hidden behind the proxy, whose own address the game gets
    // instead; any other scheme, such as https, goes to the game as it is, which leaves both
    // pointers null and makes Steer and SetServerDown throw.
    if (options.server.isEmpty()) {
        server = std::make_unique<local::LocalServer>(
            local::Options{.dataFolder = settings.profile + "/server", .clock = [this] { return ServerTime(); }});
    } else if (options.server.scheme() == "http") {
        proxy = std::make_unique<ServerProxy>(options.server);
        settings.server = proxy->Address();
    }
    for (const auto setUp : DriverSetups()) setUp(*this);
}

Driver::~Driver() {
    // The game goes while the handler is still this driver's, so that what it logs on its way out
    // does not reach the previous one.
    app.reset();
    Log::SetFaultHandler(previousFaultHandler);
}

std::optional<Json> Driver::Run(const QString& line) {
    Words words(line);
    if (words.AtEnd()) return std::nullopt;
    const QString name = words.Word();
    const auto found = Commands().find(name);
    if (found == Commands().end()) throw Failure(QString("there is no command '%1'").arg(name));
    std::optional<Json> answer;
    if (found->second.ask) {
        answer = found->second.ask(*this, words);
    } else {
        found->second.act(*this, words);
    }
    // Both checks come after the command has acted: words left over fail the line though its work
    // is done, and a fault is thrown here even if the command ran no frame.
    words.ExpectEnd();
    ThrowOnFault();
    return answer;
}

void Driver::Run(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Run(line);
}

void Driver::Launch() {
    if (app) throw Failure("the game is running already");
    loop.SetFocus(true);
    app = std::make_unique<App>(
        settings, App::Host{.headless = !options.inWindow, .server = server.get(), .pixels = options.size});
}

void Driver::Stop(bool inOrder) {
    RequireRunning();
    if (inOrder) app->Quit();
    app.reset();
}

void Driver::RequireRunning() const {
    if (!app) throw Failure("the game is not running");
}

void Driver::WithProfile(const std::function<void()>& work) {
    // A running game has the stores open already. Otherwise they are opened for this call, and if
    // the work throws, Commit is not reached.
    if (app) return work();
    ProfileFolder profile(settings.profile);
    work();
    profile.Commit();
}

void Driver::Step(double seconds) {
    if (!server && app) PaceForNetwork();
    stepping.Raise();
    options.inWindow&& app ? Display::Instance()->RunFrame() : loop.Step(seconds);
    stepped.Raise();
    ThrowOnFault();
}

/// A real server answers in real time, so the frames wait for it.
void Driver::PaceForNetwork() {
    // Virtual time would run through the game's own timeouts long before a real answer came. While
    // one is awaited, a frame therefore takes its true length, and the events are processed so
    // that the sockets get their turn.
    if (NetworkTransport::IsAnswerAwaited()) QThread::usleep(int(Loop::frameSeconds * 1e6));
    QCoreApplication::processEvents();
}

void Driver::Wait(double seconds) {
    // Half a frame is taken off so that rounding cannot add one: a wait of three frames ends at
    // two and a half, which the third frame passes. A wait of 0 runs none.
    for (const double end = Time::RealTime() + seconds - Loop::frameSeconds / 2; Time::RealTime() < end;) Step();
}

void Driver::WaitUntil(const QString& what, const std::function<bool()>& condition) {
    // The condition is tested before the time, so one that holds already costs no frame, and one
    // that comes true in the very last frame still counts.
    for (const double end = Time::RealTime() + patience; !condition(); Step()) {
        if (Time::RealTime() >= end) throw Failure(QString("waited %1 s in vain for %2").arg(patience).arg(what));
    }
}

void Driver::Tap(QPointF point) {
    RequireRunning();
    // Press and release each get a frame of their own, so the game sees the finger down before it
    // is up.
    for (const Display::Touch touch : {Display::Touch::Press, Display::Touch::Release}) {
        Display::Instance()->SendTouch(touch, point);
        Step();
    }
}

void Driver::Drag(QPointF from, QPointF to) {
    RequireRunning();
    Display::Instance()->SendTouch(Display::Touch::Press, from);
    // The press is held for one frame before the first move. From x = 0 to x = 150 the finger then
    // advances 10 a frame, and the 15th move lands exactly on the target, where it rests for
    // another frame before the release.
    for (int frame = 1; frame <= dragFrames; ++frame) {
        Step();
        Display::Instance()->SendTouch(Display::Touch::Move, from + (to - from) * frame / dragFrames);
    }
    Step();
    Display::Instance()->SendTouch(Display::Touch::Release, to);
    Step();
}

void Driver::Shot(const QString& file) {
    RequireRunning();
    constexpr int quickCompression = 80;
    if (!Display::Instance()->Draw().save(file, nullptr, quickCompression)) throw Failure("cannot write " + file);
}

local::LocalServer& Driver::Server() {
    if (!server) throw Failure("a server given with --server takes no operator's writes and tells no scores");
    return *server;
}

local::Steering& Driver::Steer() {
    if (server) return server->Steer();
    if (!proxy) throw Failure("a server given with --server is steered only over http");
    return proxy->Steer();
}

void Driver::SetServerDown(bool down) {
    if (server) return server->SetDown(down);
    if (!proxy) throw Failure("a server given with --server is steered only over http");
    proxy->SetDown(down);
}

QDateTime Driver::ServerTime() const {
    return QDateTime::fromMSecsSinceEpoch(serverEpochMs + qRound64(loop.clocks.real * 1000), Qt::UTC);
}

void Driver::SetServerTime(const QDateTime& time) {
    // What is stored is the server's time at the moment when the real clock stood at 0. Set to T
    // when the clock shows 12.5 s, it holds T less 12500 ms; two seconds later ServerTime gives T
    // plus 2000 ms.
    serverEpochMs = time.toMSecsSinceEpoch() - qRound64(loop.clocks.real * 1000);
}

void Driver::ThrowOnFault() {
    // The first fault is the one thrown, and the list is emptied with it, so that the next frame
    // does not report it again. The total stays in faultCount.
    if (!faults.isEmpty()) throw Failure(std::exchange(faults, {}).first());
}

}  // namespace nelka::drive
