#include "economy/energy/EnergyManager.h"
#include "engine/Time.h"
#include "social/profile/ProfileManager.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

struct Hearts : EconomyTest {
    static EnergyManager& hearts() { return Find<EnergyManager>(); }
    static int MinutesLeft() { return qRound(DeviceClock::Now().secsTo(hearts().GetFinishTime()) / 60.0); }

    void Lose(int count) {
        while (count-- > 0) ASSERT_TRUE(hearts().LoseEnergy());
    }
    void Wait(int minutes) {
        PassMinutes(minutes);
        loop.Run(2);
    }
};

TEST_F(Hearts, OnlyTheFirstLossStartsTheClockAndTheLastHeartCannotBeLostTwice) {
    Wait(100);
    Lose(1);
    Wait(10);
    Lose(4);
    EXPECT_EQ(MinutesLeft(), 20);
    EXPECT_FALSE(hearts().CanPlay());
    EXPECT_FALSE(hearts().LoseEnergy());
    Wait(20);
    EXPECT_EQ(hearts().GetEnergyAmount(), 1);
    EXPECT_EQ(MinutesLeft(), 30);
}

TEST_F(Hearts, TheRefillGoesOnWhileTheGameIsClosed) {
    Lose(5);
    Wait(0);
    PassMinutes(95);
    KillAndStart();
    EXPECT_EQ(hearts().GetEnergyAmount(), 3);
    EXPECT_EQ(MinutesLeft(), 25);
    Wait(100'000);
    EXPECT_EQ(hearts().GetEnergyAmount(), 5);
    EXPECT_EQ(hearts().GetState(), EnergyState::Full);
}

TEST_F(Hearts, InfinitePeriodsStackCostNothingAndEnd) {
    hearts().SetInifinite(30);
    Wait(20);
    hearts().SetInifinite(30);
    EXPECT_EQ(MinutesLeft(), 40);
    Lose(9);
    Wait(40);
    EXPECT_EQ(hearts().GetState(), EnergyState::Full);
}

TEST_F(Hearts, ThePremiumPassRefillsFasterUpToEightAndItsEndTakesTheSurplus) {
    Lose(1);
    Wait(15);
    Find<ProfileManager>().SetAccountType(TavoPassType::PremimumPass);
    hearts().PromoteMaxEnergy();
    EXPECT_EQ(MinutesLeft(), 20);
    Wait(80);
    EXPECT_EQ(hearts().GetEnergyAmount(), 8);

    Find<ProfileManager>().SetAccountType(TavoPassType::Normal);
    Lose(1);
    Wait(30);
    EXPECT_EQ(hearts().GetEnergyAmount(), 5);
}

}  // namespace
}  // namespace nelka
