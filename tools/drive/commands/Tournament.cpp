// Short cuts through the tournament, for what would take a player days.

#include "competition/tournament/TournamentManager.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "drive/Command.h"

namespace nelka::drive {

/// `tournament finish ROW` gives the quest in that row, from 0, all that it lacks. `tournament score N` sends N points.
DRIVE_COMMAND(tournament) {
    game.RequireRunning();
    auto& tournament = ServiceLocator::Find<TournamentManager>();
    if (words.OneOf({"finish", "score"}) == 1) return tournament.score.AddScore(words.Integer(), 0);
    const ActiveQuest quest = tournament.progressionManager.Quests().at(words.Integer());
    ServiceLocator::Find<StatManager>().AddStat(quest.Statistic(), quest.Target() - quest.Progress());
}

/// The types of the active quests that have made any progress.
DRIVE_QUERY(quests) {
    game.RequireRunning();
    Json types = Json::array();
    for (const ActiveQuest& quest : ServiceLocator::Find<TournamentManager>().progressionManager.Quests()) {
        if (quest.Progress() > 0) types.push_back(EnumName(quest.Definition().questType));
    }
    return types;
}

}  // namespace nelka::drive
