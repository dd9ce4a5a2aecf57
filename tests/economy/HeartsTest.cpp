#include "economy/energy/EnergyManager.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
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

TEST_F(Hearts, AddedHeartsMoveTheRefillForwardAndOnlyAStartBeyondAWholeRefillBeginsAgain) {
    // Three hearts, the refill begun at 11:50, a clan mate's life used at 12:00:14: the next heart in 49:46.
    Lose(2);
    DeviceClock::Simulate(DeviceClock::Now().addSecs(10 * 60 + 14));
    hearts().AddEnergy(1);
    EXPECT_EQ(hearts().GetEnergyAmount(), 4);
    EXPECT_EQ(DeviceClock::Now().secsTo(hearts().GetFinishTime()), 49 * 60 + 46);

    // A whole refill ahead is as far as hearts can move it; a start further ahead was set while the clock stood there.
    for (const auto& [minutesAhead, minutesLeft] : {std::pair{150, 180}, std::pair{151, 30}}) {
        DeviceStore::Save("ENERGY-LOSE-TIME", DeviceClock::Now().addSecs(minutesAhead * 60));
        loop.Run(1);
        KillAndStart();
        EXPECT_EQ(MinutesLeft(), minutesLeft) << minutesAhead << " minutes ahead";
    }
}

TEST_F(Hearts, InfiniteHeartsGivenUnderAClockFarAheadLastTheirLengthFromNow) {
    const QDateTime now = DeviceClock::Now();
    DeviceClock::Simulate(QDateTime(QDate(2100, 6, 1), QTime(12, 0), DeviceClock::Zone()));
    hearts().SetInifinite(30);
    Wait(10);
    hearts().SetInifinite(60);
    loop.Run(1);
    DeviceClock::Simulate(now);
    KillAndStart();
    EXPECT_EQ(hearts().GetState(), EnergyState::Infinite);
    EXPECT_EQ(MinutesLeft(), 80);
    Wait(80);
    EXPECT_EQ(hearts().GetState(), EnergyState::Full);
    Lose(1);
    EXPECT_EQ(hearts().GetEnergyAmount(), 4);
}

TEST_F(Hearts, AnEndThatNoStackOfRewardsReachesKeepsADayFromNowAndALongStackStays) {
    // A profile from a build that kept no moment of the grant: only its end tells how far ahead it lies.
    const QDateTime now = DeviceClock::Now();
    for (const auto& [end, minutesLeft] :
         {std::pair{now.addDays(200), 200 * 1440}, std::pair{now.addDays(366), 1440},
          std::pair{QDateTime(QDate(2100, 6, 1), QTime(13, 0), DeviceClock::Zone()), 1440}}) {
        DeviceStore::Save("INFINITE-FINISH-TIME", end);
        DeviceStore::DeleteKey("INFINITE-FINISH-TIME-GIVEN-AT");
        loop.Run(1);
        KillAndStart();
        EXPECT_EQ(MinutesLeft(), minutesLeft) << end.toString(Qt::ISODate).toStdString();
    }
    Wait(1441);
    Lose(1);
    EXPECT_EQ(hearts().GetEnergyAmount(), 4);

    // Three hundred of the shop's half-day bundles, bought with the clock right, last all their five months.
    for (int bundle = 0; bundle < 300; ++bundle) hearts().SetInifinite(720);
    loop.Run(1);
    KillAndStart();
    EXPECT_EQ(MinutesLeft(), 300 * 720);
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
