/*
 * Checks how leaderboard points and rank rewards come through refused sends, late answers, kills
 * and restarts, against the embedded server. The tests steer the server to delay or refuse a
 * request by its id, move time on with `loop.Run`, then compare the request log, the stored unsent
 * points and the server's totals. A kill drops the registered manager while the server and its log
 * live on, so `Start()` has to follow `KillAndStart()` before the boards are used again.
 */
#include "social/leaderboards/LeaderBoardManager.h"

#include "core/switches/ServiceManager.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum LeaderboardRewardType;

struct Leaderboards : EconomyTest {
    // Gives the manager's first requests half a second. The returned reference dies with the next
    // `KillAndStart()`, which resets the locator.
    LeaderBoardManager& Start() {
        LeaderBoardManager& boards = ServiceLocator::Create<LeaderBoardManager>(Find<NakamaManager>());
        loop.Run(0.5);
        return boards;
    }
    std::vector<int> TakeScores(const QString& id = "update_leaderboard_score") {
        std::vector<int> scores;
        // Taking one id empties the whole log, so requests with other ids are gone afterwards too.
        for (const Json& payload : TakeRequests(id)) scores.push_back(payload["score"]);
        return scores;
    }
    /// Those waiting and those of a batch that has had no answer.
    static int Unsent() {
        return DeviceStore::Load("UNREGISTERED-LEADERBOARD-SCORE", 0) + DeviceStore::Load("LEADERBOARD-SCORE-BATCH", 0);
    }
    qint64 AllTimeScore(LeaderBoardManager& boards) {
        boards.RefreshLeaderboardData();
        loop.Run(1);
        const LeaderboardRecordList& list = boards.TryGetLeaderboardData(LeaderboardType::Global).value();
        return list.ownerRecords.empty() ? 0 : list.ownerRecords.front().score;
    }
};

// Both wins join one batch of 700 + 30 = 730, of which the cap lets 500 through. The refusal puts
// back all 730, but after a successful send nothing is left: the 230 above the cap are not sent
// later.
TEST_F(Leaderboards, ScoresAreSummedCappedAndPutBackWholeWhenTheSendFails) {
    LeaderBoardManager& boards = Start();
    server.Steer().Fail("update_leaderboard_score");
    boards.AddScore(700, 1);
    loop.Run(0.8);
    boards.AddScore(30, 1);
    loop.Run(1.2);
    EXPECT_THAT(TakeScores(), ElementsAre(500));
    EXPECT_EQ(Unsent(), 730);

    server.Steer().Heal();
    loop.Run(2);
    EXPECT_THAT(TakeScores(), IsEmpty());
    loop.Run(1);
    EXPECT_THAT(TakeScores(), ElementsAre(500));
    EXPECT_EQ(Unsent(), 0);
}

// The cases share one account, so the gain is measured from `before`. Points that the server has
// counted must not count again when resent: the first case expects 40 + 5 = 45, not 85.
TEST_F(Leaderboards, ABatchCountsOnceWhateverBecomesOfItsAnswer) {
    const struct {
        const char* what;
        bool isRefused;
        bool isKilled;
    } cases[] = {
        {"counted, its answer too late, then grown by a later win", false, false},
        {"counted, and the game killed before the answer", false, true},
        {"refused, and the game killed before the answer", true, true},
    };
    for (const auto& [what, isRefused, isKilled] : cases) {
        LeaderBoardManager* boards = &Start();
        const qint64 before = AllTimeScore(*boards);
        server.Steer().Delay("update_leaderboard_score", std::chrono::seconds(30));
        if (isRefused) server.Steer().Fail("update_leaderboard_score");
        boards->AddScore(40, 1);
        loop.Run(2);
        if (isKilled) {
            KillAndStart();
            boards = &Start();
        } else {
            // The answer is still held back after these 2 + 10 seconds, so the 5 are won before
            // the client can learn that the 40 were counted.
            loop.Run(10);
            boards->AddScore(5, 1);
        }
        server.Steer().Heal();
        loop.Run(5);
        EXPECT_EQ(AllTimeScore(*boards) - before, isKilled ? 40 : 45) << what;
        EXPECT_EQ(Unsent(), 0) << what;
        KillAndStart();
    }
}

// The 10 are already out when the 4 are won. After 3.5 seconds the 10 are still the only send, and
// the 4 follow within the next second with a different `claim`.
TEST_F(Leaderboards, WhatIsWonWhileASendIsOutWaitsForItsAnswerAndGoesUnderANewToken) {
    LeaderBoardManager& boards = Start();
    server.Steer().Delay("update_leaderboard_score", std::chrono::seconds(3));
    boards.AddScore(10, 1);
    loop.Run(1.5);
    boards.AddScore(4, 1);
    loop.Run(2);
    const std::vector<Json> first = TakeRequests("update_leaderboard_score");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["score"], 10);

    loop.Run(1);
    const std::vector<Json> next = TakeRequests("update_leaderboard_score");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]["score"], 4);
    EXPECT_NE(next[0].value("claim", ""), first[0].value("claim", ""));
    loop.Run(4);
    EXPECT_EQ(AllTimeScore(boards), 14);
}

TEST_F(Leaderboards, SwitchedOffNothingIsReadOrSentAndThePointsWaitForTheNextWin) {
    Find<ServiceManager>().Apply({});
    // Drops the calls of the login, so that the check below sees only later ones.
    server.Steer().TakeCalls();
    Start().AddScore(12, 1);
    loop.Run(5);
    EXPECT_THAT(server.Steer().TakeCalls(), IsEmpty());

    // Starting the services again switches the leaderboards back on, yet the stored 12 stay put
    // until a win of 5 sends 12 + 5 = 17.
    KillAndStart();
    LeaderBoardManager& boards = Start();
    loop.Run(5);
    EXPECT_THAT(TakeScores(), IsEmpty());
    boards.AddScore(5, 1);
    loop.Run(2);
    EXPECT_THAT(TakeScores(), ElementsAre(17));
}

TEST_F(Leaderboards, APlayerFromLevelOneHundredOnGetsAllTimePointsOnce) {
    // The expected points fit 8.1 per level, with levels counted from one: index 99 gives 100 *
    // 8.1 = 810, and index 250 gives 251 * 8.1 = 2033.1, sent as 2033.
    const std::pair<int, std::vector<int>> cases[] = {{98, {}}, {99, {810}}, {149, {1215}}, {250, {2033}}};
    for (const auto& [levelIndex, sent] : cases) {
        PimloSave::DeleteKey("LEADERBOARD-SCORE-PATCH1");
        DeviceStore::Save(SaveAndLoadData::levelProgressID, levelIndex);
        for (int run = 0; run < 2; ++run) {
            Start();
            loop.Run(2);
            KillAndStart();
        }
        // Covers both runs, so points given twice would show as a second element.
        EXPECT_EQ(TakeScores("update_global_leaderboard_score"), sent) << levelIndex;
    }
}

// Named and numbered keys add up: 2 under the name and 1 under "1" make 3, while "none", "9" and
// "yearly" are dropped. The second start must not add the same rewards again, and an entry claimed
// down to 0 disappears.
TEST_F(Leaderboards, RankRewardsArriveOnceAndAClaimStrikesOffOnlyWhatWasOffered) {
    server.PutObject("unclaimed_rewards", "leaderboard",
                     R"({"weekly_leaderboard_reward_rank1": 2, "1": 1, "6": 1, "none": 1, "9": 1, "yearly": 4})",
                     Find<NakamaManager>().UserID());
    Start();
    KillAndStart();
    LeaderBoardManager& boards = Start();
    EXPECT_THAT(boards.GetRewardData(),
                ElementsAre(Pair(weekly_leaderboard_reward_rank1, 3), Pair(monthly_leaderboard_reward_rank3, 1)));

    boards.ClaimRewards(weekly_leaderboard_reward_rank1, 2);
    boards.ClaimRewards(monthly_leaderboard_reward_rank3, 1);
    EXPECT_THAT(boards.GetRewardData(), ElementsAre(Pair(weekly_leaderboard_reward_rank1, 1)));
}

// The kill comes before the delayed answer, so the next start cannot know from it whether the
// emptying was done. Rewards carry over between cases, for totals of 2, 3 and 5.
TEST_F(Leaderboards, AnEmptyingWhoseAnswerIsLostNeitherLosesNorDoublesWhatItTook) {
    const QString emptying = "write:unclaimed_rewards/leaderboard";
    const QString player = Find<NakamaManager>().UserID();
    const auto rankOne = [&] { server.Reward("weekly_leaderboard", player, 1); };
    const struct {
        const char* what;
        bool isDone;
        bool isOwedAgain;
    } cases[] = {
        {"done, then the same rank again before the next start", true, true},
        {"done, and nothing more", true, false},
        {"refused, then the same rank again", false, true},
    };
    int expected = 0;
    for (const auto& [what, isDone, isOwedAgain] : cases) {
        rankOne();
        server.Steer().Delay(emptying, std::chrono::seconds(30));
        if (!isDone) server.Steer().Fail(emptying);
        Start();
        KillAndStart();
        server.Steer().Heal();
        if (isOwedAgain) rankOne();
        Start();
        KillAndStart();
        expected += 1 + int(isOwedAgain);
        EXPECT_THAT(Start().GetRewardData(), ElementsAre(Pair(weekly_leaderboard_reward_rank1, expected))) << what;
        KillAndStart();
    }
}

TEST_F(Leaderboards, AnEmptyingLeavesWhatTheServerAddedAfterTheRead) {
    const QString player = Find<NakamaManager>().UserID();
    server.Reward("monthly_leaderboard", player, 2);
    // `Start()` returns after half a second, so the answer to the read is still travelling when
    // the weekly reward is added.
    server.Steer().Delay("read:unclaimed_rewards/leaderboard", std::chrono::seconds(1));
    Start();
    server.Reward("weekly_leaderboard", player, 3);
    loop.Run(2);
    server.Steer().Heal();
    KillAndStart();
    EXPECT_THAT(Start().GetRewardData(),
                ElementsAre(Pair(weekly_leaderboard_reward_rank3, 1), Pair(monthly_leaderboard_reward_rank2, 1)));
}

}  // namespace

}  // namespace nelka
