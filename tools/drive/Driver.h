#pragma once

#include <QTemporaryDir>
#include <typeindex>

#include "app/App.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "local_server/Steering.h"

namespace nelka::drive {

struct Options {
    QString profile;  ///< empty: a fresh temporary one
    uint64_t seed = 1;
    QSize size = Display::defaultPixels;
    QUrl server;            ///< empty: a local server of its own
    bool inWindow = false;  ///< the real window, whose own loop paces the frames
};

/// Reads "540x960". Throws a Failure for anything else.
QSize ParseSize(const QString& text);

/// Runs the real game on virtual time, without a window. Whatever goes wrong is a Failure, a fault in the game too.
class Driver : public Owner {
public:
    explicit Driver(Options options);
    ~Driver() override;

    /// Runs one line of a script. A query gives its answer.
    std::optional<Json> Run(const QString& line);
    void Run(std::initializer_list<const char*> lines);

    /// Makes the game; no frame has run when it returns.
    void Launch();
    void Stop(bool inOrder);
    bool IsRunning() const { return app != nullptr; }
    void RequireRunning() const;
    /// Runs `work` with the profile's stores open, whether the game runs or not.
    void WithProfile(const std::function<void()>& work);

    /// One frame. A game in a window takes the time that its own loop gives it instead.
    void Step(double seconds = Loop::frameSeconds);
    void Wait(double seconds);
    /// Runs frames until the condition holds; `what` names it in the Failure when patience runs out.
    void WaitUntil(const QString& what, const std::function<bool()>& condition);

    void Tap(QPointF point);
    void Drag(QPointF from, QPointF to);
    void Shot(const QString& file);

    /// Throws with --server, whose server cannot be written to as its operator or asked for a score.
    local::LocalServer& Server();
    /// The local server's steering, or that of the proxy before the server given with --server.
    local::Steering& Steer();
    void SetServerDown(bool down);
    QDateTime ServerTime() const;
    void SetServerTime(const QDateTime& time);

    /// What a group of commands keeps for the whole script, made on first use.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = states[typeid(T)];
        if (!state) state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

    /// What the next start is given.
    Settings settings;
    Loop loop;
    /// Raised before and after every frame, for tools that draw or measure it.
    Event<> stepping;
    Event<> stepped;
    /// How many seconds WaitUntil waits.
    double patience = 60;
    int faultCount = 0;

private:
    void ThrowOnFault();
    void PaceForNetwork();

    const Options options;
    const QTemporaryDir temporaryProfile;
    QStringList faults;
    Log::FaultHandler previousFaultHandler;
    qint64 serverEpochMs = 0;
    std::unique_ptr<local::LocalServer> server;
    std::unique_ptr<class ServerProxy> proxy;
    std::map<std::type_index, std::shared_ptr<void>> states;
    std::unique_ptr<App> app;
};

/// Things to do for every new Driver, such as beginning to listen.
std::vector<void (*)(Driver&)>& DriverSetups();

}  // namespace nelka::drive
