/*
 * Tests the switches that the server sets for features and events: how they are fetched, kept for
 * offline runs, and overruled by a test group. The app is started against a steered server, and
 * the static queries are read after the loop has run.
 */
#include "core/switches/ServiceManager.h"

#include "platform/analytics/AnalyticsLog.h"
#include "platform/store/DeviceStore.h"
#include "services/analytics/BIManager.h"
#include "support/AppTest.h"

namespace nelka {
namespace {

using ServiceManagerTest = AppTest;
using enum HomeScreenLiveOps;

TEST_F(ServiceManagerTest, RetriesAtDoublingIntervalsAndKeepsTheSwitchesForAnOfflineRun) {
    const QString read = "read:services/active_services";
    server.PutObject("services", "active_services", R"({"BubbleActive":false})");
    server.Steer().Fail(read);
    Start();
    loop.Run(10);
    // Nothing has been received yet, so both switches hold their defaults.
    EXPECT_TRUE(ServiceManager::bubbleActive() && ServiceManager::socialActive());
    server.Steer().Heal();
    loop.Run(60);
    // The waits are 1, 2, 4 and 8 seconds. The server recovers at 10, the call at 15 succeeds, and
    // no more follow.
    EXPECT_THAT(CallTimes(read), testing::Pointwise(testing::DoubleNear(0.3), {0.0, 1.0, 3.0, 7.0, 15.0}));

    server.SetDown(true);
    Start();
    loop.Run(1);
    EXPECT_FALSE(ServiceLocator::Find<ServiceManager>().serviceData);
    // The stored answer names only the bubble switch. Of those it leaves out, social now reads as
    // off and the double coin ad as on.
    EXPECT_FALSE(ServiceManager::bubbleActive() || ServiceManager::socialActive());
    EXPECT_TRUE(ServiceManager::doubleCoinAdActive());
    EXPECT_EQ(ServiceManager::SupportUrl(), "mailto:support@nelka.example?subject=&body={0}");
}

TEST_F(ServiceManagerTest, TheTestGroupHoldsOverTheSwitchesUnlessItIsMalformed) {
    server.PutObject("services", "active_services",
                     R"({"HomeScreenLiveOps":{"KoiFish":1,"WinStreak":2,"Challenge":0,"Later":0}})");
    Start();
    loop.Run(1);
    const auto audience = [](HomeScreenLiveOps event) {
        return std::pair(ServiceManager::IsLiveOpsActive(event, 100), ServiceManager::IsLiveOpsActive(event, 101));
    };
    // The group is itself JSON kept as a string inside JSON, so it can be malformed while the
    // dictionary around it is sound.
    const auto joinGroup = [](const char* group) {
        DeviceStore::Save("NAKAMA-ABTEST-DICTIONARY", ToJsonText(Json{{"LiveOps", group}}));
    };
    joinGroup("[oops");
    // Value 1 admits 100 but not 101, 2 the reverse, 0 neither, and an event that is not listed
    // admits both.
    EXPECT_EQ(audience(KoiFish), std::pair(true, false));
    EXPECT_EQ(audience(WinStreak), std::pair(false, true));
    EXPECT_EQ(audience(Challenge), std::pair(false, false));
    EXPECT_EQ(audience(TavoPass), std::pair(true, true));
    joinGroup(R"({"Challenge":-1})");
    EXPECT_EQ(audience(Challenge), std::pair(true, true));
    // The group speaks of Challenge alone, so KoiFish still follows the server's switch.
    EXPECT_EQ(audience(KoiFish), std::pair(true, false));

    // Declared before the listener's owner and so destroyed after it.
    Json fields;
    const Owner ear;
    AnalyticsLog::written.Add(ear, [&fields](const AnalyticsEvent& event) { fields = event.fields; });
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("X");
    EXPECT_EQ(fields.value("dimension02", ""), "Challenge_On") << "the dimension tells which group decided";
}

}  // namespace
}  // namespace nelka
