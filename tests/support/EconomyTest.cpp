/*
 * Builds the economy services on top of the server fixture, at the beginning and after each kill,
 * with the profile and leaderboard switches on.
 */
#include "support/EconomyTest.h"

#include "app/ServiceList.h"
#include "engine/Time.h"
#include "platform/purchases/TestBilling.h"

namespace nelka {

EconomyTest::EconomyTest() {
    // The outcome is static, so one set by an earlier test would otherwise still hold.
    TestBilling::outcome = TestBilling::Outcome::Succeed;
    StartServices();
}

void EconomyTest::KillAndStart() {
    RestartAfterKill();
    StartServices();
}

void EconomyTest::PassMinutes(int minutes) {
    DeviceClock::Simulate(DeviceClock::Now().addSecs(minutes * 60));
}

void EconomyTest::StartServices() {
    ForEachServiceIn<ServiceGroup::Economy>([]<class T>() {
        if constexpr (std::is_same_v<T, ServiceManager>) {
            ServiceLocator::Create<ServiceManager>().Apply(
                {.NakamaProfileActive = true, .NakamaLeaderboardActive = true});
        } else {
            MakeService<T>();
        }
    });
    // Gives the login and first requests time to finish.
    loop.Run(3);
}

}  // namespace nelka
