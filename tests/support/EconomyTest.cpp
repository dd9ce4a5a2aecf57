#include "support/EconomyTest.h"

#include "core/StatManager.h"
#include "core/switches/ServiceManager.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/update_reward/UpdateRewardManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "platform/purchases/TestBilling.h"
#include "play/bubble/BubbleManager.h"
#include "play/powerups/PowerupManager.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/NakamaManager.h"
#include "services/analytics/BIManager.h"
#include "services/notifications/NotificationManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {

EconomyTest::EconomyTest() : server({.clock = DeviceClock::UtcNow}) {
    TestBilling::outcome = TestBilling::Outcome::Succeed;
    AnalyticsLog::written.Add(listener, [this](const AnalyticsEvent& event) { events.push_back(event); });
    StartServices();
}

EconomyTest::~EconomyTest() {
    ServiceLocator::Reset();
}

void EconomyTest::KillAndStart() {
    ServiceLocator::Reset();
    RestartAfterKill();
    StartServices();
}

void EconomyTest::PassMinutes(int minutes) {
    DeviceClock::Simulate(DeviceClock::Now().addSecs(minutes * 60));
}

std::vector<Json> EconomyTest::TakeRequests(const QString& id) {
    std::vector<Json> payloads;
    for (const local::Call& call : server.Steer().TakeCalls()) {
        if (call.id == id) payloads.push_back(ParseJson(call.payload).value_or(Json()));
    }
    return payloads;
}

QStringList EconomyTest::Reported(const QString& kind) const {
    QStringList ids;
    for (const AnalyticsEvent& event : events) {
        if (event.kind == kind) ids << event.id;
    }
    return ids;
}

void EconomyTest::StartServices() {
    BIManager& analytics = ServiceLocator::Create<BIManager>(Market::Bazaar);
    ServiceLocator::Create<NakamaManager>(NakamaConfigData{}, analytics);
    ServiceLocator::Create<CurrencyManager>();
    ServiceLocator::Create<ProfileManager>();
    ServiceLocator::Create<StatManager>();
    ServiceLocator::Create<NotificationManager>();
    ServiceLocator::Create<MultiplyingRewardManager>();
    ServiceLocator::Create<EnergyManager>();
    ServiceLocator::Create<RewardManager>();
    ServiceLocator::Create<UpdateRewardManager>();
    ServiceLocator::Create<ServiceManager>().Apply({.NakamaProfileActive = true, .NakamaLeaderboardActive = true});
    ServiceLocator::Create<PurchaseManager>();
    ServiceLocator::Create<PlayerSegmentManager>();
    ServiceLocator::Create<PowerupManager>();
    ServiceLocator::Create<BubbleManager>();
    loop.Run(3);
}

}  // namespace nelka
