// Scores, their claim tokens, the boards and the tournament, and what the end of a period pays.

#include <QDateTime>
#include <QThread>
#include <QTimeZone>

#include "conformance/Conformance.h"

using namespace std::chrono_literals;
using std::chrono::days;

namespace nelka::conformance {
namespace {

// A batch sent with update_leaderboard_score counts on all three boards;
// update_global_leaderboard_score touches only the last.
constexpr const char* boards[] = {"weekly_leaderboard", "monthly_leaderboard", "global_leaderboard"};

// Scores come as strings of digits. A player without a record reads as 0, the same as one whose
// score is 0.
qint64 ScoreOf(const Json& record) {
    return record.is_null() ? 0 : QString::fromStdString(record.value("score", "0")).toLongLong();
}

using ConformanceScores = Conformance;
NELKA_ON_EVERY_SERVER(ConformanceScores);

// A claim token stands for one batch, whose latest total counts instead of the sum of its sends:
// batch-1 comes as 20, 20 and 35 and adds 35, batch-2 adds 5 and the send without a token adds 3,
// which makes 43.
TEST_P(ConformanceScores, AClaimIsCountedOnceHoweverOftenItComes) {
    Player& ann = NewPlayer("آنا");
    const auto send = [&](const char* function, const Json& score, const char* claim = nullptr) {
        Json payload = {{"score", score}};
        if (claim) payload["claim"] = claim;
        return ann.Call(function, payload).status;
    };
    EXPECT_EQ(send("update_leaderboard_score", 20, "batch-1"), 200);
    EXPECT_EQ(send("update_leaderboard_score", 20, "batch-1"), 200);
    EXPECT_EQ(send("update_leaderboard_score", 35, "batch-1"), 200) << "the batch grew";
    EXPECT_EQ(send("update_leaderboard_score", 5, "batch-2"), 200);
    EXPECT_EQ(send("update_leaderboard_score", 3), 200);
    for (const char* board : boards) EXPECT_EQ(ScoreOf(ann.RecordOn(board)), 43) << board;

    // The repeat under the same token adds nothing, so the global board goes from 43 to 50 while
    // the weekly one stays at 43.
    EXPECT_EQ(send("update_global_leaderboard_score", 7, "global-1"), 200);
    EXPECT_EQ(send("update_global_leaderboard_score", 7, "global-1"), 200);
    EXPECT_EQ(ScoreOf(ann.RecordOn("global_leaderboard")), 50);
    EXPECT_EQ(ScoreOf(ann.RecordOn("weekly_leaderboard")), 43);

    // A negative number, a string, a number above the 500 that one batch may carry, a fraction and
    // null are all refused.
    for (const Json& bad : {Json(-1), Json("5"), Json(501), Json(2.5), Json()}) {
        EXPECT_GE(send("update_leaderboard_score", bad), 400) << bad;
    }
    EXPECT_GE(send("update_global_leaderboard_score", 1'000'001), 400);
    // The temporary string lives until the whole expression is done, so the pointer is valid
    // throughout the call.
    EXPECT_GE(send("update_leaderboard_score", 1, std::string(65, 'x').c_str()), 400);
    // None of the refused sends has left anything on the board.
    EXPECT_EQ(ScoreOf(ann.RecordOn("global_leaderboard")), 50);
}

TEST_P(ConformanceScores, BoardsRankTwoPlayersAndShowTheirProfiles) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    ann.Call("update_player_account", {{"metadata", {{"profile_name", "آنی"}, {"avatarIndex", 4}}}});
    ann.Call("update_leaderboard_score", {{"score", 300}});
    QThread::msleep(1100);  // times may be kept in whole seconds
    bob.Call("update_leaderboard_score", {{"score", 300}});
    for (const char* board : boards) {
        const Json page = ann.Http("GET", QString("/v2/leaderboard/%1?limit=1&owner_ids=%2").arg(board, bob.id)).body;
        // Without ranks the comparison below would read both as "0" and fail for a reason that is
        // hard to see, so the case stops here with a clear one.
        ASSERT_TRUE(page.contains("rank_count")) << board << " keeps no ranks";
        const Json annOnBoard = ann.RecordOn(board), bobOnBoard = bob.RecordOn(board);
        // Ranks come as strings and are compared as numbers, since "10" sorts before "9" as text.
        // Only their order is checked, because other players may stand on the same board.
        EXPECT_LT(std::stoll(annOnBoard.value("rank", "0")), std::stoll(bobOnBoard.value("rank", "0")))
            << board << ": of two equal scores the earlier ranks higher";
        // The record shows the new profile name instead of the one that ann began with, and an
        // avatarFrame of 0 although none was sent.
        EXPECT_EQ(Nested(annOnBoard["metadata"]),
                  Json({{"profile_name", "آنی"}, {"avatarIndex", 4}, {"avatarFrame", 0}}));
        // The global board has no period and so no end. The std::string makes this a comparison of
        // text and not of pointers.
        EXPECT_EQ(annOnBoard.contains("expiry_time"), board != std::string("global_leaderboard")) << board;
    }
    EXPECT_EQ(ann.Http("GET", "/v2/leaderboard/no_such_board").status, 404);
}

TEST_P(ConformanceScores, TheTournamentKeepsItsOwnDatesAndItsPlainSum) {
    Player& ann = NewPlayer("آنا");
    const Json fresh = ann.Call("get_player_tournament_data").body;
    const qint64 start = fresh.value("TournamentStartDate", qint64(0)),
                 end = fresh.value("TournamentEndDate", qint64(0));
    // Both dates are in whole seconds, and a tournament lasts 15 days, which is 1,296,000 of them.
    EXPECT_EQ(end - start, 15 * 24 * 3600);
    EXPECT_EQ(fresh["Stage"], 1);
    EXPECT_EQ(fresh["ClaimedChests"], Json::parse("[false,false,false,false]"));

    // `played` is what the server should keep. `forged` differs from it only in the dates, so
    // equality with `played` shows that the progress was taken and the sent dates were replaced by
    // the server's own.
    Json played = fresh;
    played["Stage"] = 2;
    played["ProgressionData"] = Json::parse(R"([{"QuestNumber":4,"specialxTile":9}])");
    played["ClaimedChests"][0] = true;
    Json forged = played;
    forged["TournamentStartDate"] = 5;
    forged["TournamentEndDate"] = 4'000'000'000;
    EXPECT_EQ(ann.Call("update_player_tournament_data", forged).body, played);
    EXPECT_EQ(ann.Call("get_player_tournament_data").body, played);

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now < start || now >= end) return;  // between two tournaments, where scores count nowhere
    // The two sends under one token count once and the two without a token count each: 40 + 2 + 2
    // = 44.
    ann.Call("update_cash_reward_tournament_score", {{"score", 40}, {"claim", "t-1"}});
    ann.Call("update_cash_reward_tournament_score", {{"score", 40}, {"claim", "t-1"}});
    ann.Call("update_cash_reward_tournament_score", {{"score", 2}});
    ann.Call("update_cash_reward_tournament_score", {{"score", 2}});
    // The page holds one record, which may be somebody else's; owner_ids brings ann's own,
    // whatever her rank.
    const Json page = ann.Http("GET", "/v2/tournament/cash_reward_tournament?limit=1&owner_ids=" + ann.id).body;
    EXPECT_EQ(ScoreOf(page["owner_records"][0]), 44);
}

/// What ends with a period; the stand-in in process and a Nakama whose module lets a test move its clock.
class ConformancePeriods : public Conformance {
protected:
    void SetUp() override {
        Conformance::SetUp();
        // A skip or a fatal failure in the base's SetUp only leaves that function, so both are
        // checked before anything more is asked of the server.
        if (!IsSkipped() && !HasFatalFailure()) SkipUnlessTheClockMoves();
    }

    // The server tells its time as UTC but without a zone. Setting the zone afterwards keeps the
    // digits as they are, where a conversion would shift them by the local offset.
    QDateTime ServerTime(Player& player) {
        QDateTime time =
            QDateTime::fromString(player.Call("time").body.value("time", QString()), "yyyy-MM-dd HH:mm:ss");
        time.setTimeZone(QTimeZone::utc());
        return time;
    }

    /// Moves the clock to a minute after the period that holds the server's present ends.
    void PassTheEndOf(Player& player, const QString& board) {
        // The end is read off the player's own record, so the player must have scored in the
        // present period before this is called.
        const Json record = player.RecordOn(board);
        ASSERT_TRUE(record.contains("expiry_time")) << qPrintable(board) << ": " << record;
        const QDateTime end = QDateTime::fromString(record["expiry_time"].get<QString>(), Qt::ISODateWithMs);
        // The span counts from the server's time, which may already be ahead of the system's: with
        // the end 100 seconds away, the clock moves by 160.
        server->MoveClock(std::chrono::seconds(ServerTime(player).secsTo(end) + 60));
    }

    // A player with nothing to claim gives an empty object, so that callers can use value() with a
    // default.
    static Json Unclaimed(Player& player, const char* key) {
        const Json rewards = player.Read("unclaimed_rewards", key);
        return rewards.is_object() ? rewards : Json::object();
    }

    /// What now ranks first on the board, or on the tournament's; a long-lived server may hold a run's before. The
    /// stand-in's sample rivals score on as the period goes, by a few thousand at most, hence the wide margins.
    static qint64 TopScore(Player& player, const QString& board) {
        const QString kind = board == "cash_reward_tournament" ? "tournament" : "leaderboard";
        // On an empty board the first record is null, which ScoreOf turns into 0.
        return ScoreOf(player.Http("GET", "/v2/" + kind + '/' + board + "?limit=1").body["records"][0]);
    }

    /// Sends that many points in sends of the most that one may carry: 500 in a leaderboard batch, else a million.
    static void Send(Player& player, const char* function, qint64 points) {
        // The string_view compares the text of the name; comparing the two pointers would not.
        const qint64 most = function == std::string_view("update_leaderboard_score") ? 500 : 1'000'000;
        // For a leaderboard batch, 1,200 points go as 500, 500 and 200. No claim token is sent, so
        // every send counts. With 0 points or fewer nothing is sent.
        for (; points > 0; points -= most) {
            EXPECT_EQ(player.Call(function, {{"score", std::min(points, most)}}).status, 200);
        }
    }
};
NELKA_ON_EVERY_SERVER(ConformancePeriods);

TEST_P(ConformancePeriods, AWeekPaysItsTopThreeOnceAndStartsAfresh) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    Player& cat = NewPlayer("کتی");
    EXPECT_GE(ann.Call("test_clock", {{"offset_seconds", 0}}).status, 400) << "no player moves the clock";
    // A new week, in which these three come first, ahead of the sample rivals and of whatever was played before.
    ann.Call("update_leaderboard_score", {{"score", 1}});
    // Ann's single point gives her a record from which the end of the week can be read. It stays
    // on the global board, which is why top + 1 is expected there later.
    PassTheEndOf(ann, "weekly_leaderboard");
    // The three stand 10,000 points apart, and cat still 10,000 above the old top: if that was
    // 4,000, they get 34,000, 24,000 and 14,000.
    const qint64 top = TopScore(ann, "weekly_leaderboard") + 30'000;
    Send(ann, "update_leaderboard_score", top);
    Send(bob, "update_leaderboard_score", top - 10'000);
    Send(cat, "update_leaderboard_score", top - 20'000);
    const Json week = ann.RecordOn("weekly_leaderboard");
    ASSERT_EQ(week.value("rank", ""), "1") << week;
    // The week that has just ended may already have paid ann for her one point, and a server may
    // keep wins from before. The wins are therefore compared with these counts, and the unclaimed
    // rewards are emptied below before the second end.
    const int annsWins = ann.Metadata().value("weekly_leaderboard_wins1", 0);
    const int bobsWins = bob.Metadata().value("weekly_leaderboard_wins2", 0);
    for (Player* player : {&ann, &bob, &cat}) player->Write("unclaimed_rewards", "leaderboard", Json::object());

    PassTheEndOf(ann, "weekly_leaderboard");
    const Json paid = Unclaimed(ann, "leaderboard");
    EXPECT_EQ(paid.value("weekly_leaderboard_reward_rank1", 0), 1) << paid;
    EXPECT_EQ(Unclaimed(bob, "leaderboard").value("weekly_leaderboard_reward_rank2", 0), 1);
    EXPECT_EQ(Unclaimed(cat, "leaderboard").value("weekly_leaderboard_reward_rank3", 0), 1);
    EXPECT_EQ(ann.Metadata().value("weekly_leaderboard_wins1", 0), annsWins + 1);
    EXPECT_EQ(bob.Metadata().value("weekly_leaderboard_wins2", 0), bobsWins + 1);
    // The weekly record starts again from nothing, while the global one keeps its sum across the
    // weeks.
    EXPECT_EQ(ScoreOf(ann.RecordOn("weekly_leaderboard")), 0) << "a new week";
    EXPECT_EQ(ScoreOf(ann.RecordOn("global_leaderboard")), top + 1);

    EXPECT_EQ(ann.Write("unclaimed_rewards", "leaderboard", Json::object()).status, 200);
    // Eight days pass at least one more weekly end, in which ann has no score. The rewards were
    // emptied just before, so a second payment for the old week would show up here.
    server->MoveClock(days(8));
    EXPECT_EQ(Unclaimed(ann, "leaderboard").value("weekly_leaderboard_reward_rank1", 0), 0) << "paid once only";
    EXPECT_EQ(ann.Metadata().value("weekly_leaderboard_wins1", 0), annsWins + 1);
}

TEST_P(ConformancePeriods, ASolarHijriMonthPaysItsTopThree) {
    Player& ann = NewPlayer("آنا");
    ann.Call("update_leaderboard_score", {{"score", 1}});
    // As in the weekly case, the first point only serves to find the end of the month, and the
    // real contest takes place in the month after it.
    PassTheEndOf(ann, "monthly_leaderboard");
    Send(ann, "update_leaderboard_score", TopScore(ann, "monthly_leaderboard") + 10'000);
    ann.Write("unclaimed_rewards", "leaderboard", Json::object());
    // Read before the month ends, since ann may have won the month before with her one point.
    const int wins = ann.Metadata().value("monthly_leaderboard_wins1", 0);
    // Read while ann still has a record for this month; once the clock has passed its end, the
    // board starts afresh.
    const QDateTime end =
        QDateTime::fromString(ann.RecordOn("monthly_leaderboard")["expiry_time"].get<QString>(), Qt::ISODateWithMs);
    // Months of the Solar Hijri year end at midnight in Tehran, after 29 to 31 days.
    EXPECT_EQ(end.toTimeZone(QTimeZone("Asia/Tehran")).time(), QTime(0, 0));
    PassTheEndOf(ann, "monthly_leaderboard");
    EXPECT_EQ(Unclaimed(ann, "leaderboard").value("monthly_leaderboard_reward_rank1", 0), 1);
    EXPECT_EQ(ann.Metadata().value("monthly_leaderboard_wins1", 0), wins + 1);
}

TEST_P(ConformancePeriods, ATournamentPaysItsTopTenAndAsksForANumberOnce) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    Player& cat = NewPlayer("کتی");
    // Bob's number is stored beforehand and ann's is not, so that the end of the tournament can be
    // seen to treat them differently.
    bob.Write("cash_reward_tournament", "phone_number", {{"phoneNumber", "09120000000"}});
    // To the start of the next tournament, which nobody has played yet: an ended one is shown for a day.
    const Json now = ann.Call("get_player_tournament_data").body;
    // The span is what is left of the tournament, plus the day for which an ended one is still
    // shown, plus a minute, so that the next call tells of the following one.
    server->MoveClock(std::chrono::seconds(now.value("TournamentEndDate", qint64(0)) -
                                           ServerTime(ann).toSecsSinceEpoch() + 24 * 3600 + 60));
    const Json coming = ann.Call("get_player_tournament_data").body;
    const qint64 start = coming.value("TournamentStartDate", qint64(0));
    ASSERT_GT(start, now.value("TournamentStartDate", qint64(0)));
    // The clock is only moved ahead: if the start is 3,600 seconds away it moves by 3,660, and if
    // the tournament has already begun, by 60.
    server->MoveClock(std::chrono::seconds(std::max<qint64>(0, start - ServerTime(ann).toSecsSinceEpoch()) + 60));
    // The record still carries the dates of the earlier tournament. The answer must show the
    // present start, not the stale one.
    Json stale = now;
    stale["Stage"] = 3;
    EXPECT_EQ(ann.Call("update_player_tournament_data", stale).body.value("TournamentStartDate", qint64(0)), start)
        << "a record of an earlier tournament is not stored";

    // Ann gets 20,000 more than the best so far and bob 10,000 more, which leaves room for sample
    // rivals that go on scoring.
    const qint64 top = TopScore(ann, "cash_reward_tournament") + 20'000;
    Send(ann, "update_cash_reward_tournament_score", top);
    Send(bob, "update_cash_reward_tournament_score", top - 10'000);
    // The clock stands at least a minute after the start, so 15 days, the full length, lead past
    // the end.
    server->MoveClock(days(15));
    // Cat's 999,000 is sent after the end; the check below that she has nothing to claim shows
    // that it brought her no reward.
    EXPECT_EQ(cat.Call("update_cash_reward_tournament_score", {{"score", 999'000}}).status, 200)
        << "between two tournaments a score is taken and counts nowhere";
    EXPECT_EQ(ann.Http("GET", "/v2/tournament/cash_reward_tournament").status, 404) << "the tournament has ended";
    server->MoveClock(days(2));

    EXPECT_EQ(Unclaimed(ann, "cash_reward_tournament").value("cash_reward_tournament_reward_rank1", 0), 1);
    EXPECT_EQ(Unclaimed(bob, "cash_reward_tournament").value("cash_reward_tournament_reward_rank2", 0), 1);
    EXPECT_EQ(Unclaimed(cat, "cash_reward_tournament"), Json::object());
    // Ann is asked for a number because she has none stored. Bob's number is kept, and his flag is
    // false.
    EXPECT_EQ(ann.Read("cash_reward_tournament", "phone_number").value("askPhoneNumber", false), true);
    EXPECT_EQ(bob.Read("cash_reward_tournament", "phone_number"),
              Json({{"phoneNumber", "09120000000"}, {"askPhoneNumber", false}}));
    // The rewards are not emptied this time, so the count must stay at 1 after another 17 days.
    server->MoveClock(days(17));
    EXPECT_EQ(Unclaimed(ann, "cash_reward_tournament").value("cash_reward_tournament_reward_rank1", 0), 1)
        << "paid once only";
}

}  // namespace
}  // namespace nelka::conformance
