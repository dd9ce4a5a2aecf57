/*
 * Keeps each player's progress in the current tournament as one stored object and gives it back to
 * the game. Reading and updating both build their answer with MakeRecord, which bounds the numbers
 * and stamps the dates of the period that Rankings shows now. The start date in a record tells
 * which tournament its progress belongs to, and progress from an earlier one is not carried over.
 */
#include "local_server/Backend.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Fields.h"

#include <algorithm>
#include <limits>

// A player's tournament record: stage, active quests and claimed chests. Its dates are always the server's.
namespace nelka::local {
namespace {

constexpr size_t Chests = 4;
constexpr size_t MaxQuests = 32;
constexpr std::int64_t MaxNumber = 1000;

ObjectId RecordId(const Account& player) {
    return {player.id, IdOf(Board::Tournament), "player_data"};
}

// Copies named fields instead of passing the payload through, so unknown members are not stored.
// The dates come from the period, whatever the progress says.
Json MakeRecord(Period period, const Fields& progress) {
    Json quests = Json::array();
    for (const Fields& quest : progress.Objects("ProgressionData", MaxQuests)) {
        quests.push_back({{"QuestNumber", quest.Integer("QuestNumber", 0, MaxNumber)},
                          {"specialxTile", quest.Integer("specialxTile", 0, MaxNumber)}});
    }
    std::vector<bool> chests = progress.Flags("ClaimedChests", Chests);
    // Fills a shorter list with unclaimed chests: one claimed chest becomes true, false, false,
    // false.
    chests.resize(Chests);
    // Stages start at 1, so a 0 is raised to it.
    return {{"Stage", std::max<std::int64_t>(progress.Integer("Stage", 0, 3), 1)},
            {"TournamentEndDate", period.end / Second},
            {"TournamentStartDate", period.start / Second},
            {"ProgressionData", quests},
            {"ClaimedChests", chests}};
}

// The record holds seconds and the periods milliseconds, so a start matches its period only if it
// falls on a whole second. The upper bound keeps the product within half the range of Millis,
// which prevents overflow here and leaves room for the calendar's sums.
Millis StartOf(const Fields& record) {
    return record.Integer("TournamentStartDate", 0, std::numeric_limits<Millis>::max() / Second / 2) * Second;
}

Json GetRecord(Backend& backend, const Account& caller, const Fields&) {
    const Period current = backend.rankings.PeriodAt(Board::Tournament, backend.context.now);
    const Fields record(backend.storage.ValueOf(RecordId(caller)));
    return MakeRecord(current, StartOf(record) == current.start ? record : Fields::Parse(""));
}

Json UpdateRecord(Backend& backend, const Account& caller, const Fields& payload) {
    const Period current = backend.rankings.PeriodAt(Board::Tournament, backend.context.now);
    const Millis start = StartOf(payload);
    // A device that was offline may still hold the quests and chests of an earlier tournament.
    if (start < current.start && start == backend.rankings.PeriodAt(Board::Tournament, start).start) {
        return GetRecord(backend, caller, payload);
    }
    const Json record = MakeRecord(current, payload);
    // MayBeReadBy refuses this object even to its owner, so the game gets it through the functions
    // here.
    backend.storage.Put({RecordId(caller), record.dump(), Readers::Nobody, false});
    return record;
}

}  // namespace

void AddTournamentEndpoints(Endpoints& endpoints) {
    endpoints.Add(Function{"get_player_tournament_data", GetRecord});
    endpoints.Add(Function{"update_player_tournament_data", UpdateRecord});
}

}  // namespace nelka::local
