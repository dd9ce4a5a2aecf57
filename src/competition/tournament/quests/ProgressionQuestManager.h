#pragma once

#include <set>

#include "competition/tournament/quests/ActiveQuest.h"
#include "engine/Owner.h"

namespace nelka {

class TournamentRecord;
class TournamentScore;

/// The cycle of the tournament: five quests at a time earn keys, keys open four chests, and the last chest, a new day
/// or a new stage starts it over. A claim pays, and changes the record, in the one frame in which the server accepts
/// its score. Everything but Keys and ResetTime needs the record to be known.
class ProgressionQuestManager : public Owner {
public:
    /// Both may be empty; a screen wraps them in its Guard.
    struct Outcome {
        std::function<void()> onPaid;
        std::function<void()> onFailure;
    };

    ProgressionQuestManager(TournamentRecord& record, TournamentScore& score) : record(record), score(score) {}

    /// Brings stage and quests up to date, as the panel opens.
    void InitializeQuests(const QDateTime& now);
    int Stage() const;
    std::vector<ActiveQuest> Quests() const;
    static int Keys();
    /// From then on, the quests are not replaced until the chests have been taken.
    static bool HoldsAllKeys();
    /// When the quests are next replaced; invalid before the first draw.
    static QDateTime TournamentQuestResetTime();

    // Chests count from 1.
    bool IsClaimed(int chest) const;
    bool IsClaimable(int chest) const;
    bool AreAllChestsClaimed() const;

    // Each is false, and does nothing, for what cannot be claimed or while another claim waits for the server.
    bool CompleteQuest(int questNumber, Outcome outcome);
    bool ClaimChest(int chest, Outcome outcome);
    bool IsClaiming() const { return isClaiming; }

private:
    void DropOutdatedQuests(PlayerTournamentData& data, int stage, const QDateTime& now);
    void StartCycle(PlayerTournamentData& data, int stage);
    QuestProgressionData HandOut(int questNumber);
    int DrawTile();
    void Claim(const RewardSlots& rewards, std::function<void()> book, Outcome outcome);
    void BookQuest(int questNumber);
    void BookChest(int chest);

    TournamentRecord& record;
    TournamentScore& score;
    /// The faces that quests have asked for in this run, which a new one avoids.
    std::set<int> XTilesList;
    bool isClaiming = false;
};

}  // namespace nelka
