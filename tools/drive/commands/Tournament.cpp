// Short cuts through the tournament, for what would take a player days.

#include "competition/tournament/TournamentManager.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "drive/Command.h"

namespace nelka::drive {
namespace {

/// There are quests only once the record is known, which a damaged answer can prevent, or leave with fewer rows.
ActiveQuest QuestInRow(const TournamentManager& tournament, int row) {
    if (!tournament.record.Latest()) throw Failure("the tournament record is not known");
    const std::vector<ActiveQuest> quests = tournament.progressionManager.Quests();
    if (row < 0 || row >= int(quests.size())) throw Failure(QString("there are %1 quests").arg(quests.size()));
    return quests[row];
}

}  // namespace

/// `tournament finish ROW` gives the quest in that row, from 0, all that it lacks. `tournament score N` sends N points.
DRIVE_COMMAND(tournament) {
    game.RequireRunning();
    auto& tournament = ServiceLocator::Find<TournamentManager>();
    if (words.OneOf({"finish", "score"}) == 1) return tournament.score.AddScore(words.Integer(), 0);
    const ActiveQuest quest = QuestInRow(tournament, words.Integer());
    ServiceLocator::Find<StatManager>().AddStat(quest.Statistic(), quest.Target() - quest.Progress());
}

/// The types of the active quests that have made any progress.
DRIVE_QUERY(quests) {
    game.RequireRunning();
    const auto& tournament = ServiceLocator::Find<TournamentManager>();
    Json types = Json::array();
    if (!tournament.record.Latest()) return types;
    for (const ActiveQuest& quest : tournament.progressionManager.Quests()) {
        if (quest.Progress() > 0) types.push_back(EnumName(quest.Definition().questType));
    }
    return types;
}

}  // namespace nelka::drive
