/*
 * Runs an AdManager against a policy put on the test server, with placeholder networks whose
 * outcomes each test sets. Broker events write the end of a request into one string, which Show
 * returns and empties. StartWith has to come before Show, because it restarts the services and
 * creates the manager that Show looks up. Besides the endings, the tests check which network the
 * policy draws, what is reported, how a failed policy read is repeated, and when the double coin
 * ad is offered.
 */
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/switches/ServiceManager.h"
#include "core/time/TimeManager.h"
#include "engine/Random.h"
#include "platform/ads/PlaceholderAds.h"
#include "server/save/SaveAndLoadData.h"
#include "services/ads/AdManager.h"
#include "services/ads/DoubleCoinAdManager.h"
#include "support/ServerTest.h"
#include "support/TestScreen.h"

namespace nelka {
namespace {

using Outcome = PlaceholderAds::Outcome;
using testing::Contains;
using testing::ElementsAre;

const QByteArray onlyZones = R"([{"service":0,"Chance":100}])";
// This row leads to the placements outcome, as service 1 does. The two outcomes differ on Close:
// placements report a cancel, zones report nothing.
const QByteArray onlyPlacements = R"([{"service":5,"Chance":100}])";
const QByteArray evenly = R"([{"service":0,"Chance":50},{"service":1,"Chance":50}])";

class AdsTest : public ServerTest {
protected:
    // The steering handler reads the outcome fields when a network asks, so a test can change them
    // between two requests without registering again.
    AdsTest() {
        PlaceholderAds::steering.Add(listener, [this](PlaceholderAds::Network network) {
            return std::optional(network == PlaceholderAds::Network::Zones ? zones : placements);
        });
        EventBroker::CoinAdEnd.Add(listener, [this] { heard += "end "; });
        EventBroker::CoinAdCancel.Add(listener, [this] { heard += "cancel "; });
        EventBroker::AdWasntLoaded.Add(listener, [this] { heard += "none "; });
    }

    // The policy is stored before the manager exists, so its first read finds it. Events of the
    // start are dropped, and the tests see only those of their own requests.
    void StartWith(const QByteArray& policy) {
        server.PutObject("services", "ad_policies", R"({"data":)" + policy + "}");
        Restart();
        ServiceLocator::Create<AdManager>();
        Settle();
        events.clear();
    }

    // Since heard collects every event, a request that ended twice would give "end end" and fail a
    // comparison with "end".
    QString Show(AdType name = AdType::Coin) {
        ServiceLocator::Find<AdManager>().ShowAd(name);
        Settle();
        return std::exchange(heard, {}).trimmed();
    }

    Outcome zones = Outcome::Reward;
    Outcome placements = Outcome::Reward;
    QString heard;
};

// With two even rows either network may be drawn first, so the expected ending holds for both
// orders: a network without an ad hands over to the other, and "none" comes when both fail. A row
// with chance 0 is not used as a fallback.
TEST_F(AdsTest, EachRequestEndsAsItsNetworksDo) {
    const struct {
        QByteArray policy;
        Outcome zones, placements;
        QString heard;
    } cases[] = {
        {onlyZones, Outcome::Reward, Outcome::Close, "end"},
        {onlyZones, Outcome::Close, Outcome::Reward, ""},
        {onlyPlacements, Outcome::Close, Outcome::Reward, "end"},
        {onlyPlacements, Outcome::Reward, Outcome::Close, "cancel"},
        {evenly, Outcome::NoFill, Outcome::Reward, "end"},
        {evenly, Outcome::ShowError, Outcome::Reward, "end"},
        {evenly, Outcome::Reward, Outcome::NoFill, "end"},
        {evenly, Outcome::ShowError, Outcome::NoFill, "none"},
        {R"([{"service":0,"Chance":100},{"service":1,"Chance":0}])", Outcome::NoFill, Outcome::Reward, ""},
        {R"([{"service":-1,"Chance":100}])", Outcome::Reward, Outcome::Reward, ""},
    };
    // Six requests per case make it likely that an even policy starts with each network at least
    // once.
    for (const auto& test : cases) {
        zones = test.zones;
        placements = test.placements;
        StartWith(test.policy);
        for (int request = 0; request < 6; ++request) EXPECT_EQ(Show(), test.heard) << "case " << &test - cases;
    }
}

TEST_F(AdsTest, ThePlaceholderPaysOnlyWhenItIsWatchedToItsEnd) {
    StartWith(onlyPlacements);
    // Without the steering handler the placeholder shows its own overlay, which ends by time or by
    // the close button.
    PlaceholderAds::steering.Remove(listener);
    TestScreen screen;
    EXPECT_EQ(Show(), "");
    loop.Run(4.5);
    screen.Tap(screen.coordinator.GetFocusedOverlay()->node.Find("closeButton"));
    loop.Run(2);
    EXPECT_EQ(std::exchange(heard, {}), "cancel ");

    // The second ad is left alone and pays within 6 seconds, while the first was closed after
    // about 4.5.
    Show();
    loop.Run(6);
    EXPECT_EQ(heard, "end ");
    EXPECT_TRUE(screen.coordinator.IsIdle());
}

// Chances are shares of 100: 70 of 300 requests in a hundred give 210, and 20 give 60. The last 10
// belong to no row, so about 30 requests complete no ad. The margins are about three standard
// deviations.
TEST_F(AdsTest, NetworksAreDrawnByTheServersWeights) {
    StartWith(R"([{"service":0,"Chance":70},{"service":1,"Chance":20}])");
    for (int request = 0; request < 300; ++request) Show();
    const QStringList ids = TakeEvents();
    EXPECT_NEAR(ids.count("Ad:ad_complete:Tapsell"), 210, 25);
    EXPECT_NEAR(ids.count("Ad:ad_complete:Adivery"), 60, 20);
}

// The policy's rows are walked from the smallest chance up, so the draw's boundaries follow that order.
TEST_F(AdsTest, TheFirstPickFallsOnTheRowWhoseShareHoldsTheDraw) {
    // Tries seeds from 1 until the first number drawn is the wanted one. The search has no limit,
    // so the draw must be one that Range(1, 101) can give.
    const auto seedDrawing = [](int draw) {
        for (uint64_t seed = 1;; ++seed) {
            if (Random(seed).Range(1, 101) == draw) return seed;
        }
    };
    // With chances 70 and 30, draws 1 to 30 fall on the smaller row and 31 to 100 on the larger.
    // Equal rows keep their order, a row with chance 0 holds no draw, and with 60 and 30 a draw of
    // 95 lies beyond both.
    const struct {
        QByteArray policy;
        int draw;
        QString network;
    } cases[] = {
        {evenly, 50, "Tapsell"},
        {evenly, 51, "Adivery"},
        {R"([{"service":0,"Chance":70},{"service":1,"Chance":30}])", 30, "Adivery"},
        {R"([{"service":0,"Chance":70},{"service":1,"Chance":30}])", 31, "Tapsell"},
        {R"([{"service":0,"Chance":70},{"service":1,"Chance":30}])", 100, "Tapsell"},
        {R"([{"service":0,"Chance":0},{"service":1,"Chance":100}])", 1, "Adivery"},
        {R"([{"service":0,"Chance":60},{"service":1,"Chance":30}])", 95, ""},
    };
    for (const auto& test : cases) {
        StartWith(test.policy);
        // Seeding comes after StartWith, so that nothing drawn during the start can use up the
        // chosen number.
        Random::Shared().Seed(seedDrawing(test.draw));
        const QString heard = Show();
        const QStringList rewarded = TakeEvents().filter("Ad:ad_complete:");
        EXPECT_EQ(rewarded.join(","), test.network.isEmpty() ? "" : "Ad:ad_complete:" + test.network)
            << "case " << &test - cases;
        EXPECT_EQ(heard, test.network.isEmpty() ? "" : "end") << "case " << &test - cases;
    }
}

TEST_F(AdsTest, ThePolicyIsAskedForAtDoublingIntervalsWhileTheBuiltInOneServes) {
    server.Steer().Fail("read:services/ad_policies");
    StartWith(onlyZones);
    EXPECT_EQ(Show(), "end");
    loop.Run(15.5);
    // Waits of 1, 2, 4 and 8 seconds put the reads at 0, 1, 3, 7 and 15 seconds; the next would be
    // due at 31.
    EXPECT_EQ(TakeCalls().count("read:services/ad_policies"), 5);
}

TEST_F(AdsTest, RewardsAreReportedByPurpose) {
    StartWith(onlyPlacements);
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 20);
    EventBroker::OnDailyPuzzleAdEnd.Add(listener, [] { return QDateTime({2025, 10, 1}, {0, 0}); });
    Show();
    // A saved progress of 20 is reported here as level 21, while the double reward below reports
    // 20.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Ad:ad_complete:Adivery", "Ad:ad_request:Adivery", "Ad:free-ad:21", "Ad:ad_ready:Adivery"));
    Show(AdType::DailyPuzzle);
    // The date from the listener is written in the Persian calendar without padding: 1 October
    // 2025 is 1404/7/9.
    EXPECT_THAT(TakeEvents(), Contains("Ad: DailyPuzzle :21:140479"));
    Show(AdType::DoubleCoin);
    EXPECT_THAT(TakeEvents(), Contains("Ad: DoubleReward :Not_Payer:20"));
}

TEST_F(AdsTest, TheDoubleCoinAdIsOfferedThreeTimesAPeriod) {
    StartWith(onlyPlacements);
    DoubleCoinAdManager offer;
    TimeManager& time = ServiceLocator::Create<TimeManager>();
    // Shows one ad with the given outcome and tells whether another may follow.
    const auto watch = [&](Outcome outcome) {
        placements = outcome;
        offer.ShowDoubleCoinAd();
        Settle();
        return offer.CanShowDoubleCoinAd();
    };
    ServiceLocator::Create<ServiceManager>().Apply({.DoubleCoinAdActive = true});
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 16);
    EXPECT_FALSE(offer.CanShowDoubleCoinAd()) << "the time is not known yet";

    time.onTimeRecieved(QDateTime({2026, 1, 10}, {16, 0}));
    EXPECT_TRUE(offer.CanShowDoubleCoinAd());
    // Only rewards use up the offer: an ad that is missing or closed early costs nothing, so the
    // third Reward, after this loop, is the one that ends it.
    for (const Outcome outcome : {Outcome::NoFill, Outcome::Reward, Outcome::Close, Outcome::Reward}) {
        EXPECT_TRUE(watch(outcome));
    }
    EXPECT_FALSE(watch(Outcome::Reward));
    // 17:00 begins a new period, and the count starts again.
    time.onTimeRecieved(QDateTime({2026, 1, 10}, {17, 0}));
    EXPECT_TRUE(offer.CanShowDoubleCoinAd());

    DeviceStore::Save(SaveAndLoadData::levelLostID, 14);
    EXPECT_EQ(offer.GetRewardMultiplier(), 3);
    // No ad was watched in the new period, so the refusal below comes from the saved levels and
    // not from the count.
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 15);
    EXPECT_EQ(offer.GetRewardMultiplier(), 2);
    EXPECT_FALSE(offer.CanShowDoubleCoinAd());
}

// A boundary belongs to the period that it opens: 8:59 still ends at 9:00, but 9:00 ends at 17:00.
// The period opened at 17:00 ends on the next day.
TEST(DoubleCoinPeriods, EndAtNineFiveAndOne) {
    const QDate day(2026, 1, 10);
    const std::pair<QTime, QDateTime> cases[] = {{{0, 30}, {day, {9, 0}}},
                                                 {{8, 59}, {day, {9, 0}}},
                                                 {{9, 0}, {day, {17, 0}}},
                                                 {{17, 0}, {day.addDays(1), {1, 0}}}};
    for (const auto& [now, end] : cases) EXPECT_EQ(DoubleCoinAdManager::SetAdTimePeriods({day, now}), end);
}

}  // namespace
}  // namespace nelka
