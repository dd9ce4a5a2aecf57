#pragma once

#include "competition/tournament/quests/QuestTypes.h"
#include "economy/rewards/BundleReward.h"

namespace nelka {

inline constexpr int tournamentStageCount = 3;
inline constexpr int tournamentChestCount = 4;

enum class TournamnetRewardType {
    Key,
    Score,
    InfinitHeart,
    LimitedStash,
    LimitedUndo,
    LimitedShuffle,
    LimitedMagnet,
    Stash,
    Undo,
    Shuffle,
    Magnet,
    Kite,
    Spring,
    PlusOneSlot
};
NELKA_ENUM(TournamnetRewardType, Key, Score, InfinitHeart, LimitedStash, LimitedUndo, LimitedShuffle, LimitedMagnet,
           Stash, Undo, Shuffle, Magnet, Kite, Spring, PlusOneSlot)

/// One reward of a quest or a chest. The amount is minutes for the timed kinds.
struct RewardSlot {
    TournamnetRewardType rewardType = TournamnetRewardType::Key;
    int rewardAmount = 0;

    QString Icon() const;
    /// The shaped amount: a count after `symbol`, or a duration.
    QString GetRewardText(const QString& symbol = {}) const;
};
NELKA_RECORD(RewardSlot, rewardType, rewardAmount)

using RewardSlots = std::vector<RewardSlot>;

struct ExtractedRewards {
    int keyAmount = 0;
    int scoreAmount = 0;
    RewardList items;
};
ExtractedRewards extractRewards(const RewardSlots& slots);

struct TournamentQuest {
    TournamentQuestType questType = TournamentQuestType::FirstTry;
    /// A quest for tiles needs neither: it takes both from its face.
    QString description;
    QString questIcon;
    std::vector<int> questTarget;         ///< By stage.
    std::vector<RewardSlots> rewardType;  ///< By stage; the last serves all further ones.
    /// Below this level index it replaces no claimed quest.
    int unlockLevelIndex = 0;

    int Target(int stage) const;
    const RewardSlots& Rewards(int stage) const;
    void Check(const QString& field) const;
};
NELKA_RECORD(TournamentQuest, questType, description, questIcon, questTarget, rewardType, unlockLevelIndex)

/// content/tournament.json: the quests, the chests and the rank prizes. Quests, pools, chests and stages count from 1.
struct QuestData {
    std::vector<TournamentQuest> quests;
    std::vector<std::vector<int>> questPool;
    /// The keys that each chest needs beyond those of the chest before it.
    std::vector<int> keyRequirement;
    std::vector<std::vector<RewardSlots>> chestData;  ///< By stage, then by chest.
    /// For ranks 1, 2 and 3, and for ranks 4 to 10.
    std::vector<RewardList> top10Rewards;

    static const QuestData& Get();

    bool HasQuest(int questNumber) const { return questNumber >= 1 && questNumber <= int(quests.size()); }
    const TournamentQuest& GetQuestData(int questNumber) const { return quests.at(questNumber - 1); }
    // Each of these is empty for a number outside its table.
    std::vector<int> GetPoolData(int pool) const;
    RewardSlots GetChestRewardData(int chest, int stage) const;
    RewardList RankPrize(qint64 rank) const;

    /// All the keys that it takes to open that chest.
    int KeysFor(int chest) const;
    int TotalKeys() const { return KeysFor(tournamentChestCount); }
    /// The pool that replaces a claimed quest, for a player who held `keys` before the claim.
    int SetQuestPool(int keys, int activeQuests) const;

    void Check() const;
};
NELKA_RECORD(QuestData, quests, questPool, keyRequirement, chestData, top10Rewards)

}  // namespace nelka
