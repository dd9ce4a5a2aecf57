#pragma once

#include "competition/tournament/PlayerTournamentData.h"
#include "competition/tournament/quests/QuestData.h"

namespace nelka {

/// An active quest as it stands in one stage. Its progress is the streak of a statistic, which every quest of the same
/// type, or for the same face, shares.
struct ActiveQuest {
    QuestProgressionData entry;
    int stage = 1;

    const TournamentQuest& Definition() const { return QuestData::Get().GetQuestData(entry.QuestNumber); }
    bool Is(TournamentQuestType type) const { return Definition().questType == type; }
    int Target() const { return Definition().Target(stage); }
    const RewardSlots& Rewards() const { return Definition().Rewards(stage); }

    QString Statistic() const;
    int Progress() const;
    bool IsDone() const { return Progress() >= Target(); }

    /// Shaped, for a plain label.
    QString Text() const;
    QString Icon() const;
};

}  // namespace nelka
