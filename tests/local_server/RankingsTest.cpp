/*
 * Scores points on the leaderboards and in the cash tournament, then moves the clock past their
 * ends to check ranks, rewards and fresh starts. Rewards are read from each player's
 * unclaimed_rewards object. The spans passed to Pass are fitted to the fixture's starting time, so
 * changing either can move a rollover to the other side of a check.
 */
#include "local_server/ServerFixture.h"

using namespace std::chrono_literals;
using std::chrono::days;

namespace nelka::local {
namespace {

class ServerRankings : public ServerFixture {
protected:
    Json Board(const QString& id) {
        return ann.Http("GET", "/v2/leaderboard/" + id + "?limit=100&owner_ids=" + ann.id).body;
    }
    Json Record() { return ann.Call("get_player_tournament_data").body; }
    static Json Unclaimed(TestPlayer& player, const QString& key) { return player.Read("unclaimed_rewards", key); }
    /// Points past what one batch may carry go out in several, as a player who plays on sends them.
    static void Score(TestPlayer& player, int points) {
        // 1200 points go out as 500, 500 and 200; zero or less sends nothing.
        for (; points > 0; points -= 500) player.Call("update_leaderboard_score", {{"score", std::min(points, 500)}});
    }
};

TEST_F(ServerRankings, ScoresAddUpAndTheOwnRecordComesFromBeyondThePage) {
    ann.Call("update_global_leaderboard_score", {{"score", 1}});
    EXPECT_FALSE(Board("weekly_leaderboard").contains("owner_records"));
    Json allTime = Board("global_leaderboard");
    EXPECT_EQ(allTime["records"].size(), 100);
    // With a single point she is last, so her rank equals the number of records.
    EXPECT_EQ(allTime["owner_records"][0].at("rank"), allTime["rank_count"]);

    for (int time = 0; time < 2; ++time) ann.Call("update_leaderboard_score", {{"score", 400}});
    ann.Call("update_player_account", {{"metadata", {{"profile_name", "آنی"}, {"avatarIndex", 4}}}});
    Json first = Board("weekly_leaderboard")["records"][0];
    EXPECT_EQ(first["score"], "800");
    EXPECT_EQ(first["rank"], "1");
    // The frame was never sent and is filled in as 0.
    EXPECT_EQ(Nested(first["metadata"]), Json({{"profile_name", "آنی"}, {"avatarIndex", 4}, {"avatarFrame", 0}}));
    EXPECT_EQ(first["expiry_time"], "2026-01-16T20:30:00Z");  // Saturday's midnight in Tehran
    EXPECT_EQ(Board("monthly_leaderboard")["records"][0]["expiry_time"], "2026-01-20T20:30:00Z");  // 1 Bahman
    // The weekly scores count here too: 1 + 400 + 400.
    EXPECT_EQ(Board("global_leaderboard")["owner_records"][0]["score"], "801");
}

TEST_F(ServerRankings, ARolloverPaysTheTopThreeOnceEvenLongAfter) {
    Score(ann, 5000);
    // With equal scores the earlier one ranks higher, so this second puts ann ahead of bob.
    Pass(1s);
    Score(bob, 5000);
    cat.Call("update_leaderboard_score", {{"score", 20}});
    Pass(days(6));
    // The week ends six and a half days after the start, so nothing is paid yet.
    EXPECT_EQ(Unclaimed(ann, "leaderboard"), Json());
    Pass(days(1));
    EXPECT_EQ(Unclaimed(ann, "leaderboard"), Json({{"weekly_leaderboard_reward_rank1", 1}}));
    EXPECT_FALSE(Board("weekly_leaderboard").contains("owner_records"));
    // A player may empty her rewards, as below, but not grant herself any.
    for (const char* key : {"leaderboard", "cash_reward_tournament"}) {
        EXPECT_EQ(ann.Write("unclaimed_rewards", key, {{"weekly_leaderboard_reward_rank1", 9}}).status, 400) << key;
    }
    EXPECT_EQ(ann.Write("unclaimed_rewards", "leaderboard", Json::object()).status, 200);

    // Bob now has 10,000 points in the month against ann's 5,000, which makes her second there.
    Score(bob, 5000);
    Pass(days(100));
    EXPECT_EQ(Unclaimed(ann, "leaderboard"), Json({{"monthly_leaderboard_reward_rank2", 1}}));
    // Second in the first week, first in the next, and first in the month.
    EXPECT_EQ(Unclaimed(bob, "leaderboard").size(), 3);
    EXPECT_EQ(Unclaimed(cat, "leaderboard"), Json());
    // The wins stay on record although the weekly reward was cleared.
    EXPECT_EQ(ann.Metadata(), Json({{"weekly_leaderboard_wins1", 1}, {"monthly_leaderboard_wins2", 1}}));
}

TEST_F(ServerRankings, TheTournamentKeepsItsOwnDatesAndStartsEveryoneAfresh) {
    const Json fresh = Record();
    EXPECT_EQ(fresh["TournamentEndDate"].get<qint64>() - fresh["TournamentStartDate"].get<qint64>(), 15 * 24 * 3600);
    Json played = fresh;
    played["Stage"] = 2;
    played["ProgressionData"] = Json::parse(R"([{"QuestNumber":4,"specialxTile":9}])");
    played["ClaimedChests"][0] = true;
    Json forged = played;
    forged["TournamentStartDate"] = 5;
    forged["TournamentEndDate"] = 4'000'000'000;
    // Progress is taken over, but the forged dates are replaced by the server's own.
    EXPECT_EQ(ann.Call("update_player_tournament_data", forged).body, played);

    Pass(days(15));
    EXPECT_EQ(Record(), played) << "the ended tournament is still shown";
    // Between tournaments the ranking is gone, even while the player's record still shows the old
    // one.
    EXPECT_EQ(ann.Http("GET", "/v2/tournament/cash_reward_tournament").status, 404);
    Pass(days(1));
    Json next = Record();
    // The new record belongs to a tournament that has yet to start.
    EXPECT_GT(next["TournamentStartDate"].get<qint64>(), now.toSecsSinceEpoch());
    EXPECT_EQ(next["ClaimedChests"], fresh["ClaimedChests"]);
    EXPECT_EQ(ann.Call("update_player_tournament_data", played).body, next) << "a stale copy is not carried over";
}

TEST_F(ServerRankings, TournamentWinnersGetTheirRankAndAreAskedForANumberOnce) {
    bob.Write("cash_reward_tournament", "phone_number", {{"phoneNumber", "09120000000"}});
    ann.Call("update_cash_reward_tournament_score", {{"score", 90'000}});
    bob.Call("update_cash_reward_tournament_score", {{"score", 80'000}});
    Pass(days(15));
    // A score sent after the end is answered with 200 but wins nothing: bob stays second and cat
    // gets no reward.
    EXPECT_EQ(cat.Call("update_cash_reward_tournament_score", {{"score", 99'000}}).status, 200);
    Pass(days(20));

    EXPECT_EQ(Unclaimed(bob, "cash_reward_tournament"), Json({{"cash_reward_tournament_reward_rank2", 1}}));
    EXPECT_EQ(Unclaimed(cat, "cash_reward_tournament"), Json());
    // Ann left no number and is asked for one; bob gave his beforehand, so it is kept and he is
    // not asked.
    EXPECT_EQ(ann.Read("cash_reward_tournament", "phone_number")["askPhoneNumber"], true);
    EXPECT_EQ(bob.Read("cash_reward_tournament", "phone_number"),
              Json({{"phoneNumber", "09120000000"}, {"askPhoneNumber", false}}));
}

}  // namespace
}  // namespace nelka::local
