#include "support/ServerTest.h"

#include "core/ServiceLocator.h"
#include "engine/Time.h"
#include "services/analytics/FirebaseInit.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {

ServerTest::ServerTest() : server({.clock = [this] { return DeviceClock::UtcNow().addSecs(serverLeadSeconds); }}) {
    AnalyticsLog::written.Add(owner, [this](const AnalyticsEvent& event) { events.push_back(event); });
    FirebaseInit::isInitialized = true;
    RegisterServices();
}

ServerTest::~ServerTest() {
    ServiceLocator::Reset();  // the client's socket must go before the server
    FirebaseInit::isInitialized = false;
}

void ServerTest::RestartAfterKill() {
    ProfileTest::RestartAfterKill();
    RegisterServices();
}

void ServerTest::RegisterServices() {
    ServiceLocator::Create<NakamaManager>(NakamaConfigData(), ServiceLocator::Create<BIManager>(Market::Bazaar));
    ServiceLocator::Create<NotificationManager>();
}

NakamaManager& ServerTest::Nakama() {
    return ServiceLocator::Find<NakamaManager>();
}

BIManager& ServerTest::Analytics() {
    return ServiceLocator::Find<BIManager>();
}

QStringList ServerTest::TakeCalls() {
    QStringList ids;
    for (const local::Call& call : server.Steer().TakeCalls()) ids << call.id;
    return ids;
}

QStringList ServerTest::TakeEvents(const QString& kind) {
    QStringList ids;
    for (const AnalyticsEvent& event : events) {
        if (event.kind == kind) ids << event.id;
    }
    std::erase_if(events, [&](const AnalyticsEvent& event) { return event.kind == kind; });
    return ids;
}

}  // namespace nelka
