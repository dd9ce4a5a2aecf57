/*
 * Adds the embedded server and the services that talk to it to the profile fixture, and records
 * requests and analytics events for the tests. The services are registered again after each
 * restart, while the server, its log and the recorded events stay.
 */
#include "support/ServerTest.h"

#include "app/ServiceList.h"
#include "engine/Time.h"
#include "services/analytics/FirebaseInit.h"

namespace nelka {

// The lead is read at each call, so a test can shift the server's clock while it runs.
ServerTest::ServerTest() : server({.clock = [this] { return DeviceClock::UtcNow().addSecs(serverLeadSeconds); }}) {
    // Listening starts before the services exist, so events from their start are recorded too.
    AnalyticsLog::written.Add(listener, [this](const AnalyticsEvent& event) { events.push_back(event); });
    FirebaseInit::isInitialized = true;
    RegisterServices();
}

ServerTest::~ServerTest() {
    ServiceLocator::Reset();  // the client's socket must go before the server
    // The flag is static and would otherwise stay set for the tests that follow.
    FirebaseInit::isInitialized = false;
}

void ServerTest::RestartAfterKill() {
    ProfileTest::RestartAfterKill();
    RegisterServices();
}

void ServerTest::RegisterServices() {
    // As in the game, analytics is made first, for the server's client reports to it, and registered in its place.
    auto analytics = std::make_unique<BIManager>(Market::Bazaar);
    ForEachServiceIn<ServiceGroup::Server>([&]<class T>() {
        if constexpr (std::is_same_v<T, NakamaManager>) {
            ServiceLocator::Create<NakamaManager>(NakamaConfigData(), *analytics);
        } else if constexpr (std::is_same_v<T, BIManager>) {
            // Moving the pointer leaves the object where it is, so the reference given to the
            // client stays valid.
            ServiceLocator::Register(std::move(analytics));
        } else {
            MakeService<T>();
        }
    });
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

std::vector<Json> ServerTest::TakeRequests(const QString& id) {
    std::vector<Json> payloads;
    // Payloads with other ids are dropped along with the log. One that cannot be parsed comes back
    // as null, so the number of requests stays right.
    for (const local::Call& call : server.Steer().TakeCalls()) {
        if (call.id == id) payloads.push_back(ParseJson(call.payload).value_or(Json()));
    }
    return payloads;
}

QStringList ServerTest::Reported(const QString& kind) const {
    QStringList ids;
    for (const AnalyticsEvent& event : events) {
        if (event.kind == kind) ids << event.id;
    }
    return ids;
}

QStringList ServerTest::TakeEvents(const QString& kind) {
    // The ids are copied before the erasing; events of other kinds stay recorded.
    const QStringList ids = Reported(kind);
    std::erase_if(events, [&](const AnalyticsEvent& event) { return event.kind == kind; });
    return ids;
}

}  // namespace nelka
