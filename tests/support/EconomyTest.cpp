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
#include "social/profile/ProfileManager.h"

namespace nelka {

EconomyTest::EconomyTest() {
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
    ServiceLocator::Create<CurrencyManager>();
    ServiceLocator::Create<ProfileManager>();
    ServiceLocator::Create<StatManager>();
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
