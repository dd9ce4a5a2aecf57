#pragma once

#include "competition/tournament/panel/ClaimEffects.h"
#include "competition/tournament/quests/ActiveQuest.h"
#include "engine/Behaviour.h"

namespace nelka {

class Panel_Tournament_Quest;
class ProgressionQuestManager;

/// The rows of the active quests. A claimed row slides out, and its replacement slides into its place.
class TournamentQuestList : public Behaviour {
public:
    TournamentQuestList(ProgressionQuestManager& progression, ClaimTargets targets)
        : progression(progression), targets(std::move(targets)) {}

    void SetupQuests();

private:
    using Row = Panel_Tournament_Quest;

    Task PopInRows(std::vector<ActiveQuest> quests);
    Row& AddRow(const ActiveQuest& quest, int slot);
    Row* RowOf(const ActiveQuest& quest) const;
    void OnQuestCompleted(Row& row);
    Task Replace(Row* row);
    void Arrange();

    ProgressionQuestManager& progression;
    const ClaimTargets targets;
    const Node allDoneNotice = Child<Node>("allDoneNotice");
    std::vector<Row*> rows;
};

}  // namespace nelka
