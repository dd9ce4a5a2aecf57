#include "local_server/ServerFixture.h"
#include "local_server/api/Wire.h"
#include "local_server/front/ConnectionCount.h"
#include "local_server/front/MessageRate.h"

namespace nelka::local {
namespace {

using Verdict = MessageRate::Verdict;

std::vector<Verdict> Send(MessageRate& rate, int count, qint64 at) {
    std::vector<Verdict> verdicts;
    for (int n = 0; n < count; ++n) verdicts.push_back(rate.Take(at));
    return verdicts;
}

TEST(MessageRateTest, ASocketMaySendABurstThenItsRateAndIsClosedWhenItGoesOnRegardless) {
    MessageRate rate;
    const auto burst = Send(rate, MessageRate::Burst, 0);
    EXPECT_EQ(std::ranges::count(burst, Verdict::Pass), MessageRate::Burst);
    EXPECT_EQ(rate.Take(0), Verdict::Refuse);
    // A tenth of a second later, one more may pass.
    EXPECT_EQ(rate.Take(1000 / MessageRate::PerSecond), Verdict::Pass);
    EXPECT_EQ(rate.Take(1000 / MessageRate::PerSecond), Verdict::Refuse);
    const auto flood = Send(rate, MessageRate::Burst, 1000 / MessageRate::PerSecond);
    EXPECT_EQ(flood.back(), Verdict::Close);
    EXPECT_EQ(std::ranges::count(flood, Verdict::Pass), 0);
}

TEST(MessageRateTest, APlayerWhoChatsAtAHumanPaceIsNeverRefused) {
    MessageRate rate;
    for (qint64 at = 0; at < 60'000; at += 1000 / MessageRate::PerSecond) {
        ASSERT_EQ(rate.Take(at), Verdict::Pass) << at;
    }
    // Quiet for a while, the bucket is full again, but no fuller.
    EXPECT_EQ(std::ranges::count(Send(rate, MessageRate::Burst + 1, 120'000), Verdict::Pass), MessageRate::Burst);
}

TEST(MessageRateTest, AnAccountHasOneBucketHoweverManySocketsItOpensAndLateReadsRefillItOnce) {
    AccountRates rates;
    for (int n = 0; n < MessageRate::Burst; ++n) ASSERT_EQ(rates.Take("ann", 0), Verdict::Pass) << n;
    EXPECT_EQ(rates.Take("ann", 0), Verdict::Refuse) << "another socket of hers, or the same one opened again";
    EXPECT_EQ(rates.Take("bob", 0), Verdict::Pass);
    // Messages read together are stamped back over the time in which they came, so a stamp may be older than the
    // last: it finds the bucket as the later one left it.
    EXPECT_EQ(rates.Take("ann", 1000), Verdict::Pass);
    for (int n = 0; n < MessageRate::PerSecond - 1; ++n) ASSERT_EQ(rates.Take("ann", 500), Verdict::Pass) << n;
    EXPECT_EQ(rates.Take("ann", 900), Verdict::Refuse);
}

TEST(ConnectionCountTest, OneAddressCannotTakeEveryPlaceNorCanACrowd) {
    ConnectionCount count({.inAll = 5, .perPeer = 3});
    EXPECT_TRUE(count.Admit("10.0.0.1"));
    EXPECT_TRUE(count.Admit("10.0.0.1"));
    EXPECT_TRUE(count.Admit("10.0.0.1"));
    EXPECT_FALSE(count.Admit("10.0.0.1"));
    EXPECT_TRUE(count.Admit("10.0.0.2"));
    EXPECT_TRUE(count.Admit("10.0.0.3"));
    EXPECT_FALSE(count.Admit("10.0.0.4"));
    count.Release("10.0.0.1");
    EXPECT_TRUE(count.Admit("10.0.0.4"));
    EXPECT_FALSE(count.Admit("10.0.0.1"));
    // An address that was refused holds nothing, and one that is released twice frees one place only.
    count.Release("10.0.0.9");
    count.Release("10.0.0.4");
    count.Release("10.0.0.4");
    EXPECT_TRUE(count.Admit("10.0.0.5"));
    EXPECT_FALSE(count.Admit("10.0.0.6"));
}

TEST_F(ServerFixture, ARefusedSocketMessageIsAnsweredWithItsReasonAndNotCarriedOut) {
    ann.Connect();
    server.Refuse(*ann.socket, ToBytes({{"cid", "3"}, {"ping", Json::object()}}), "Too many messages.");
    ASSERT_EQ(ann.inbox.size(), 1u);
    EXPECT_EQ(ann.inbox[0], Json({{"cid", "3"}, {"error", {{"code", 3}, {"message", "Too many messages."}}}}));
    server.Refuse(*ann.socket, "{not json", "Too many messages.");
    EXPECT_EQ(ann.closeCode, 1000);
}

}  // namespace
}  // namespace nelka::local
