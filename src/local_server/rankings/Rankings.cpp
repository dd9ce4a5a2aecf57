/*
 * Keeps the scores of each board by period and hands out the rewards once a period is over. A
 * score goes into the row of its board, period end and owner; Standings merges those rows with the
 * computed sample rivals and sorts them. PayEndedPeriods finds ended periods with unpaid rows,
 * ranks them through the same Standings, and leaves each winner's reward in Storage for the game
 * to collect. A period is identified by its end throughout, with 0 for the all-time board.
 */
#include "local_server/rankings/Rankings.h"

#include "local_server/accounts/Accounts.h"
#include "local_server/samples/SampleRivals.h"
#include "local_server/samples/Seed.h"
#include "local_server/storage/Storage.h"

#include <algorithm>

namespace nelka::local {
namespace {

int RewardedRanks(Board board) {
    return board == Board::Tournament ? 10 : 3;
}

}  // namespace

QString IdOf(Board board) {
    // The order has to match the enum Board, whose value is the index. The ids are also stored in
    // the scores table and serve as keys of the top rival scores, so changing one cuts off the
    // rows and settings under the old name.
    constexpr const char* Ids[] = {"weekly_leaderboard", "monthly_leaderboard", "global_leaderboard",
                                   "cash_reward_tournament"};
    return Ids[int(board)];
}

std::optional<Board> FindBoard(const QString& id) {
    for (const Board board : {Board::Weekly, Board::Monthly, Board::AllTime, Board::Tournament}) {
        if (IdOf(board) == id) {
            return board;
        }
    }
    return std::nullopt;
}

Period Rankings::PeriodAt(Board board, Millis time) const {
    switch (board) {
        case Board::Weekly: return WeekAt(time);
        case Board::Monthly: return MonthAt(time);
        case Board::Tournament: return seed.Tournament().ShownAt(time);
        case Board::AllTime: break;
    }
    // The all-time board's empty period has end 0, so it contains any moment and PayEndedPeriods
    // passes it by.
    return {};
}

void Rankings::AddScore(Board board, const QString& owner, std::int64_t score) {
    const Period period = PeriodAt(board, context.now);
    // PeriodAt gives the tournament that is shown, which may be over or still to come; a score
    // sent then is dropped without an error.
    if (period.Contains(context.now)) {
        // The first score of a period makes the row, with one submission and unpaid; later ones
        // add to it and leave its creation time alone. Scores of 40 and then 25 give 65 with two
        // submissions.
        context.db.Execute(
            "INSERT INTO scores VALUES (?1, ?2, ?3, ?4, 1, 0, ?5, ?5) ON CONFLICT"
            " DO UPDATE SET score = score + ?4, submissions = submissions + 1, updated = ?5",
            IdOf(board), period.end, owner, score, context.now);
    }
}

std::vector<Standing> Rankings::Standings(Board board, Period period) {
    // The rivals' top score is looked up by board id, and the lookup throws if the settings have
    // no entry for that board.
    std::vector<Standing> standings = SampleRivals(context, seed.TopRivalScore(IdOf(board)), period);
    auto row = context.db.Query(
        "SELECT owner, score, submissions, created, updated FROM scores WHERE board = ? AND period_end = ?",
        IdOf(board), period.end);
    while (row.Step()) {
        standings.push_back({row.Text(0), row.Integer(1), row.Integer(2), row.Integer(3), row.Integer(4)});
    }
    std::ranges::sort(standings, [](const Standing& a, const Standing& b) {
        // The scores are swapped between the two sides, which sorts them downwards while time and
        // owner sort upwards. The owner comes last so that a full tie still has one fixed order,
        // and a rank does not change from one call to the next.
        return std::tie(b.score, a.updated, a.owner) < std::tie(a.score, b.updated, b.owner);
    });
    return standings;
}

void Rankings::PayEndedPeriods() {
    // The periods are collected before any is paid, because Pay changes the paid column that this
    // query selects by.
    std::vector<std::pair<Board, Millis>> ended;
    auto row = context.db.Query(
        "SELECT DISTINCT board, period_end FROM scores WHERE NOT paid AND period_end BETWEEN 1 AND ?", context.now);
    while (row.Step()) {
        ended.emplace_back(FindBoard(row.Text(0)).value(), row.Integer(1));
    }
    for (const auto& [board, end] : ended) {
        // Only the end is stored, so the start is found again from the last millisecond of the
        // period. The rivals' scores depend on both, and after the end they stand at their full
        // value.
        Pay(board, {PeriodAt(board, end - 1).start, end});
    }
}

void Rankings::Pay(Board board, Period period) {
    const std::vector<Standing> standings = Standings(board, period);
    for (int rank = 1; rank <= std::min(RewardedRanks(board), int(standings.size())); ++rank) {
        const Standing& standing = standings[rank - 1];
        // A sample rival has no row, so it holds its rank and gets nothing.
        auto unpaid = context.db.Query(
            "SELECT 1 FROM scores WHERE board = ? AND period_end = ? AND owner = ?"
            " AND score > 0 AND NOT paid",
            IdOf(board), period.end, standing.owner);
        if (unpaid.Step()) {
            Reward(board, standing.owner, rank);
        }
    }
    // Marks the players without a reward too; otherwise PayEndedPeriods would find this period
    // again on each call.
    context.db.Execute("UPDATE scores SET paid = 1 WHERE board = ? AND period_end = ?", IdOf(board), period.end);
}

// Counts rewards per rank instead of replacing them, so two uncollected first places in the weekly
// board leave "weekly_leaderboard_reward_rank1" at 2. The tournament has an object of its own,
// while the three leaderboards share one. Leaderboard wins are also counted in the player's
// metadata; a tournament win leads to the phone number question instead.
void Rankings::Reward(Board board, const QString& owner, int rank) {
    const std::string boardId = IdOf(board).toStdString();
    const ObjectId id{owner, "unclaimed_rewards", board == Board::Tournament ? IdOf(board) : "leaderboard"};
    // The other members stay: the "claim" of an emptied object tells the game that its emptying was done.
    Json unclaimed = storage.ValueOf(id);
    // A missing member is created as null here, and the next line starts it at 1, as it does for
    // anything but an unsigned number.
    Json& count = unclaimed[boardId + "_reward_rank" + std::to_string(rank)];
    count = count.is_number_unsigned() ? count.get<std::uint64_t>() + 1 : 1;
    storage.Put({id, unclaimed.dump()});

    if (board == Board::Tournament) {
        AskForPhoneNumber(owner);
    } else {
        const std::string wins = boardId + "_wins" + std::to_string(rank);
        accounts.SetMetadata(owner, wins, accounts.Get(owner).Number(wins) + 1);
    }
}

// Asks unless a text that is not empty is already on record, and keeps the object's other members.
void Rankings::AskForPhoneNumber(const QString& owner) {
    const ObjectId id{owner, IdOf(Board::Tournament), "phone_number"};
    Json contact = storage.ValueOf(id);
    const Json number = contact.value("phoneNumber", Json());
    contact["askPhoneNumber"] = !number.is_string() || number == "";
    storage.Put({id, contact.dump()});
}

}  // namespace nelka::local
