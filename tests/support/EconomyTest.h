#pragma once

#include "app/EmbeddedTransport.h"
#include "core/ServiceLocator.h"
#include "local_server/LocalServer.h"
#include "platform/analytics/AnalyticsLog.h"
#include "support/ProfileTest.h"

namespace nelka {

/// The services that nearly every feature pays or is paid through (wallet, hearts, power-ups, rewards, purchases,
/// profile, counters, analytics, notifications and switches), logged in to a local server. No screen.
class EconomyTest : public ProfileTest {
protected:
    EconomyTest();
    ~EconomyTest() override;

    template <class Service>
    static Service& Find() {
        return ServiceLocator::Find<Service>();
    }

    /// Kills the game and starts these services again.
    void KillAndStart();
    /// Moves the device's clock, without a frame.
    static void PassMinutes(int minutes);
    /// The payloads of the server's requests with this id, since the last call.
    std::vector<Json> TakeRequests(const QString& id);
    /// The ids of the analytics events of this kind so far.
    QStringList Reported(const QString& kind) const;

    local::LocalServer server;
    EmbeddedTransport transport{server};
    Owner listener;
    std::vector<AnalyticsEvent> events;

private:
    void StartServices();
};

}  // namespace nelka
