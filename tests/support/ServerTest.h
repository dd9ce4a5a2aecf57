#pragma once

#include "app/EmbeddedTransport.h"
#include "local_server/LocalServer.h"
#include "server/NakamaManager.h"
#include "services/analytics/BIManager.h"
#include "support/ProfileTest.h"

namespace nelka {

/// A profile with the embedded server and, registered, the services of the group Server in app/ServiceList.h
/// (NakamaManager, BIManager and NotificationManager). The login is under way when the test begins: `Settle()` lets it
/// and any request finish. The server outlasts a restart.
class ServerTest : public ProfileTest {
protected:
    ServerTest();
    ~ServerTest() override;

    void RestartAfterKill() override;
    void Settle() { loop.Run(0.25); }

    static NakamaManager& Nakama();
    static BIManager& Analytics();

    /// The ids of the requests that the server got since the last time this was asked.
    QStringList TakeCalls();
    /// The payloads of those with this id.
    std::vector<Json> TakeRequests(const QString& id);
    /// The ids of the analytics events of one kind so far.
    QStringList Reported(const QString& kind) const;
    /// The same, and forgets them.
    QStringList TakeEvents(const QString& kind = "design");

    /// How far the server's clock is ahead of the device's.
    qint64 serverLeadSeconds = 0;
    local::LocalServer server;
    EmbeddedTransport transport{server};
    std::vector<AnalyticsEvent> events;
    /// For the test's own listeners and replies.
    Owner listener;

private:
    void RegisterServices();
};

}  // namespace nelka
