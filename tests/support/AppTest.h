#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "app/App.h"
#include "core/ServiceLocator.h"
#include "engine/Loop.h"
#include "local_server/LocalServer.h"
#include "platform/os/HeadlessOs.h"
#include "support/Printers.h"

namespace nelka {

/// The whole game with all its services, on a fresh profile and a server of its own. Both clocks start at
/// 2026-01-10 12:00 in Tehran.
class AppTest : public testing::Test {
protected:
    AppTest();

    /// Starts the game, killing the run before it. No frame has run yet when it returns.
    void Start();

    static HeadlessOs& Device() { return static_cast<HeadlessOs&>(Os::Instance()); }

    /// When the server got requests of that id since the last call, in seconds from the test's beginning.
    std::vector<double> CallTimes(const QString& id);

    Loop loop;
    QTemporaryDir folder;
    Settings settings;
    local::LocalServer server;
    /// The ids of what analytics has been told.
    QStringList reported;

private:
    QDateTime ServerTime() const;

    Owner listener;

protected:
    std::optional<App> app;
};

}  // namespace nelka
