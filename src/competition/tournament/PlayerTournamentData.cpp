/*
 * Works out a tournament's stage from its dates, cleans a record that came from the server or the
 * device, and compares two records by what the player can change and the dates.
 */
#include "competition/tournament/PlayerTournamentData.h"

#include "competition/tournament/quests/QuestData.h"

namespace nelka {

int PlayerTournamentData::StageAt(const QDateTime& now) const {
    constexpr qint64 secondsPerDay = 24 * 60 * 60;
    // Whole days, cut towards zero: 4 days and 23 hours count as 4, still stage 1. Days 5 to 9
    // give stage 2, days 10 to 15 stage 3, and a time before the start gives 1.
    const qint64 days = Start().secsTo(now) / secondsPerDay;
    if (days < 5 || days > 15) return 1;
    return days < 10 ? 2 : 3;
}

PlayerTournamentData PlayerTournamentData::Sanitized() const {
    PlayerTournamentData safe = *this;
    // Cuts surplus flags and fills missing ones with false, so an index below tournamentChestCount
    // is valid.
    safe.ClaimedChests.resize(tournamentChestCount);
    std::erase_if(safe.ProgressionData, [](const QuestProgressionData& quest) {
        return !QuestData::Get().HasQuest(quest.QuestNumber) || !IsXTile(quest.specialxTile);
    });
    return safe;
}

bool PlayerTournamentData::operator==(const PlayerTournamentData& other) const {
    return TournamentEndDate == other.TournamentEndDate && TournamentStartDate == other.TournamentStartDate &&
           ProgressionData == other.ProgressionData && ClaimedChests == other.ClaimedChests;
}

}  // namespace nelka
