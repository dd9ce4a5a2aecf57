/*
 * Serves the ranking boards to the game and takes in its scores. A read finds the board by the
 * request's subject, settles which period is meant, and has RecordList turn the standings from
 * Rankings into one page plus the rows of the owners asked for. A write reduces the sent total to
 * the part not yet counted and adds that part to one or more boards. Both directions take the time
 * from backend.context.now, so the period read and the period written to follow the same clock.
 */
#include "local_server/Backend.h"
#include "local_server/api/ApiRequest.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

#include <unordered_map>

namespace nelka::local {
namespace {

constexpr std::int64_t MaxScorePerCall = 1'000'000;
/// The game sends the weekly, monthly and all-time boards at most this much in one batch, however long it grows.
constexpr std::int64_t MaxBatchScore = 500;
// Sent with each row as max_num_score; nothing here counts submissions against it.
constexpr std::int64_t MaxSubmissions = 1'000'000;
constexpr qsizetype MaxTokenCharacters = 64;

/// A row shows the player's present name and look, not those of the day of the score.
std::string RowMetadata(const Account& account) {
    // The account's metadata has to be valid JSON, since parse throws otherwise. A profile without
    // its own name falls back to the account's display name, and a missing avatar or frame to 0.
    const Json profile = Json::parse(account.metadata);
    return Json{{"profile_name", profile.value("profile_name", Json(account.displayName))},
                {"avatarIndex", profile.value("avatarIndex", Json(0))},
                {"avatarFrame", profile.value("avatarFrame", Json(0))}}
        .dump();
}

/// A list shows the same players' rows again and again, and their metadata seldom changes: what was made of it is
/// kept by the text that it was made from.
const std::string& KeptRowMetadata(const Account& account) {
    constexpr size_t MaxKept = 2000;
    // One map per thread, so no lock is needed. The key holds all that RowMetadata reads, so a
    // changed name or avatar gives a new key and the old entry is simply not found again.
    thread_local std::unordered_map<std::string, std::string> kept;
    // The zero character keeps the two texts apart: without it "ab" with "c" and "a" with "bc"
    // would share a key.
    const std::string key = account.metadata + '\0' + account.displayName.toStdString();
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    // At 2000 entries the whole map is dropped and fills up again. This ends the life of
    // references handed out earlier, so a caller has to copy the text before the next call, as
    // Record does.
    if (kept.size() >= MaxKept) kept.clear();
    return kept.emplace(key, RowMetadata(account)).first->second;
}

Json Record(const Account& account, Board board, Period period, const Standing& standing, std::int64_t rank) {
    Json record;
    record["leaderboard_id"] = IdOf(board);
    record["owner_id"] = account.id;
    record["username"] = account.username;
    // A score of 0 and the missing end of the all-time board are written as empty texts, which
    // WithoutEmpty then handles at the end.
    record["score"] = standing.score ? std::to_string(standing.score) : "";
    record["rank"] = std::to_string(rank);
    record["num_score"] = standing.submissions;
    record["max_num_score"] = MaxSubmissions;
    record["metadata"] = KeptRowMetadata(account);
    record["create_time"] = TimeText(standing.created);
    record["update_time"] = TimeText(standing.updated);
    record["expiry_time"] = period.end ? TimeText(period.end) : QString();
    return WithoutEmpty(std::move(record));
}

// Builds one page by position in the full standings, where index i has rank i + 1. With 25
// standings, a limit of 10 and a cursor at 10, the records are indexes 10 to 19 with ranks 11 to
// 20, the next cursor is at 20 and the previous one at 0. The standings are worked out anew for
// each call, so a player can move between pages while the game leafs through them.
Json RecordList(Backend& backend, Board board, Period period, const ApiRequest& request, int maxLimit) {
    const QStringList owners = request.Ids("owner_ids", "One or more owner IDs are invalid.");
    const int limit = request.Limit(maxLimit);
    const std::int64_t first = FromCursor(IdOf(board), request.Parameter("cursor")).value_or(0);
    const std::vector<Standing> standings = backend.rankings.Standings(board, period);
    const auto count = std::int64_t(standings.size());
    const auto isOnPage = [&](std::int64_t i) { return first <= i && i < first + limit; };
    const auto isAskedFor = [&](std::int64_t i) { return owners.contains(standings[i].owner); };

    // The owners are gathered first so that one GetAll fetches their accounts together. An owner
    // who is both on the page and asked for is appended once, because the two tests are joined in
    // one condition.
    QStringList shown;
    for (std::int64_t i = 0; i < count; ++i) {
        if (isOnPage(i) || isAskedFor(i)) shown.append(standings[i].owner);
    }
    const QHash<QString, Account> accounts = backend.accounts.GetAll(shown);
    // The looked-up account is used without a test, so GetAll has to return one for each owner in
    // shown.
    const auto record = [&](std::int64_t i) {
        return Record(*accounts.constFind(standings[i].owner), board, period, standings[i], i + 1);
    };

    Json list;
    for (std::int64_t i = 0; i < count; ++i) {
        // These are two separate tests: a player who is on the page and also asked for belongs in
        // both lists.
        if (isOnPage(i)) list["records"].push_back(record(i));
        if (isAskedFor(i)) list["owner_records"].push_back(record(i));
    }
    list["next_cursor"] = first + limit < count ? ToCursor(IdOf(board), first + limit) : QString();
    // The step back stops at 0, so from a cursor at 5 with a limit of 10 the previous page starts
    // at the top.
    list["prev_cursor"] = first > 0 ? ToCursor(IdOf(board), std::max<std::int64_t>(first - limit, 0)) : QString();
    list["rank_count"] = count ? std::to_string(count) : "";
    return WithoutEmpty(std::move(list));
}

/// The current period, or the one whose end the parameter "expiry" gives in Unix seconds.
Period RequestedPeriod(Backend& backend, Board board, const ApiRequest& request) {
    // A period's end lies outside it, so the lookup goes one millisecond earlier. An expiry of
    // 1000 seconds is looked up at 999,999 ms; at 1,000,000 the following period would be found. A
    // missing or unreadable number gives 0, which stands for now.
    const Millis expiry = request.Parameter("expiry").toUInt() * Second;
    return backend.rankings.PeriodAt(board, expiry ? expiry - 1 : backend.context.now);
}

Json Leaderboard(Backend& backend, const Account&, const ApiRequest& request) {
    const std::optional<Board> board = FindBoard(request.subject);
    // The tournament's board is known to FindBoard too, but has to go through its own handler,
    // with its check of the end and its smaller page limit.
    RefuseUnless(board && board != Board::Tournament, ErrorCode::NotFound, "Leaderboard not found.");
    return RecordList(backend, *board, RequestedPeriod(backend, *board, request), request, 1000);
}

Json Tournament(Backend& backend, const Account&, const ApiRequest& request) {
    RefuseUnless(FindBoard(request.subject) == Board::Tournament, ErrorCode::NotFound, "Tournament not found.");
    const Period period = RequestedPeriod(backend, Board::Tournament, request);
    // The calendar goes on showing a tournament for some days after its end, so the current period
    // may already be over here. An announced tournament passes this test and gives an empty list,
    // since neither rivals nor scores exist before its start.
    RefuseUnless(backend.context.now < period.end, ErrorCode::NotFound, "Tournament has ended.");
    return RecordList(backend, Board::Tournament, period, request, 100);
}

/// A score sent with a token is the whole of that token's batch so far. Sent again after an answer that went
/// unheard, only the part that the server has not added yet counts.
std::int64_t NewPart(Sqlite& db, const QString& userId, Board board, const QString& token, std::int64_t total) {
    if (token.isEmpty()) {
        return total;
    }
    // The board's id is part of the key, so the same token used for another function counts as a
    // separate batch.
    auto row = db.Query("SELECT added FROM score_batches WHERE user_id = ? AND function = ? AND token = ?", userId,
                        IdOf(board), token);
    const std::int64_t added = row.Step() ? row.Integer(0) : 0;
    // The stored total only grows. Totals of 120, 200, 200 and a late 150 under one token count as
    // 120, 80, 0 and 0, and the row stays at 200; storing the 150 would let a further 200 count 50
    // twice.
    if (total > added) {
        db.Execute("INSERT OR REPLACE INTO score_batches VALUES (?, ?, ?, ?)", userId, IdOf(board), token, total);
    }
    return std::max<std::int64_t>(total - added, 0);
}

// MaxScore bounds the total of a batch, not the new part. First also names the batch in
// score_batches, so the new part is worked out once and the same number goes to First and to each
// of Others; a separate NewPart per board under that name would find nothing left for the second
// one.
template <std::int64_t MaxScore, Board First, Board... Others>
Json AddScore(Backend& backend, const Account& caller, const Fields& payload) {
    RequireInput(payload.Has("score"), "A score is required.");
    const std::int64_t total = payload.Integer("score", 0, MaxScore);
    const QString token = payload.Text("claim", MaxTokenCharacters);
    const std::int64_t score = NewPart(backend.context.db, caller.id, First, token, total);
    backend.rankings.AddScore(First, caller.id, score);
    (backend.rankings.AddScore(Others, caller.id, score), ...);
    return Json::object();
}

}  // namespace

void AddRankingEndpoints(Endpoints& endpoints) {
    endpoints.Add(Route{"GET", "/v2/leaderboard/*", "leaderboard:*", Leaderboard});
    endpoints.Add(Route{"GET", "/v2/tournament/*", "tournament:*", Tournament});
    endpoints.Add(
        Function{"update_leaderboard_score", AddScore<MaxBatchScore, Board::Weekly, Board::Monthly, Board::AllTime>});
    endpoints.Add(Function{"update_global_leaderboard_score", AddScore<MaxScorePerCall, Board::AllTime>});
    endpoints.Add(Function{"update_cash_reward_tournament_score", AddScore<MaxScorePerCall, Board::Tournament>});
}

}  // namespace nelka::local
