/*
 * Answers questions about the tournament's content: targets and rewards by stage, quest pools,
 * chest contents, key totals and rank prizes. Get loads the tables once and keeps them for the
 * rest of the run. The lookups lean on the shapes that Check demands, so a change to a table's
 * size has to be made in both. Reward slots mix tournament-only kinds with ordinary items, and
 * extractRewards separates them for paying out.
 */
#include "competition/tournament/quests/QuestData.h"

#include <numeric>

#include "economy/rewards/RewardData.h"
#include "engine/Art.h"
#include "engine/Assets.h"
#include "engine/Persian.h"

namespace nelka {
namespace {

constexpr int poolCount = 4;
constexpr int prizeCount = 4;
constexpr int lastPrizedRank = 10;

/// None for keys and score, which exist only in the tournament.
BundleReward ItemOf(const RewardSlot& slot) {
    using From = TournamnetRewardType;
    using To = BundleRewardType;
    static const std::map<From, To> items = {{From::InfinitHeart, To::InfiniteEnergy},
                                             {From::LimitedStash, To::LTStash},
                                             {From::LimitedUndo, To::LTUndo},
                                             {From::LimitedShuffle, To::LTShuffle},
                                             {From::LimitedMagnet, To::LTMagnet},
                                             {From::Stash, To::Stash},
                                             {From::Undo, To::Undo},
                                             {From::Shuffle, To::Shuffle},
                                             {From::Magnet, To::Magnet},
                                             {From::Kite, To::Kite},
                                             {From::Spring, To::Spring},
                                             {From::PlusOneSlot, To::ExtraSlot}};
    // Kinds missing from the map become None but keep their amount; callers have to test the type.
    const auto item = items.find(slot.rewardType);
    return {item == items.end() ? To::None : item->second, slot.rewardAmount};
}

template <class Entry>
const Entry& ForStage(const std::vector<Entry>& entries, int stage) {
    // A stage past the end takes the last entry: with two entries, stage 3 reads the second. The
    // list must not be empty, as there would be nothing to clamp to.
    return entries[std::clamp(stage, 1, int(entries.size())) - 1];
}

template <class Entry>
Entry EntryOrEmpty(const std::vector<Entry>& entries, qint64 number) {
    // Returns a copy, since a number outside the list yields a fresh empty entry that no reference
    // could point to.
    return number >= 1 && number <= qint64(entries.size()) ? entries[number - 1] : Entry();
}

bool AllPositive(const std::vector<int>& numbers) {
    return std::ranges::all_of(numbers, [](int number) { return number > 0; });
}

void CheckSlots(const RewardSlots& slots, size_t fewest, size_t most, const QString& field) {
    Require(slots.size() >= fewest && slots.size() <= most, field,
            QString("must have %1 to %2 rewards").arg(fewest).arg(most));
    for (const RewardSlot& slot : slots) Require(slot.rewardAmount > 0, field, "an amount must be above 0");
}

}  // namespace

QString RewardSlot::Icon() const {
    if (rewardType == TournamnetRewardType::Key) return RewardData::GetChestKeyIcon();
    if (rewardType == TournamnetRewardType::Score) return RewardData::GetScoreIcon();
    return RewardData::GetIcon(ItemOf(*this).type);
}

QString RewardSlot::GetRewardText(const QString& symbol) const {
    // Only timed kinds read as a duration. Keys and score map to None and are shown as a count.
    return IsTimedReward(ItemOf(*this).type) ? DurationText(rewardAmount)
                                             : symbol + Extention::ToFixFarsi(rewardAmount);
}

ExtractedRewards extractRewards(const RewardSlots& slots) {
    ExtractedRewards extracted;
    for (const RewardSlot& slot : slots) {
        if (slot.rewardType == TournamnetRewardType::Key) extracted.keyAmount += slot.rewardAmount;
        if (slot.rewardType == TournamnetRewardType::Score) extracted.scoreAmount += slot.rewardAmount;
        // Keys and score have been summed above; their None type keeps them out of the items.
        if (const BundleReward item = ItemOf(slot); IsKnownReward(item.type)) extracted.items.push_back(item);
    }
    return extracted;
}

int TournamentQuest::Target(int stage) const {
    return ForStage(questTarget, stage);
}

const RewardSlots& TournamentQuest::Rewards(int stage) const {
    return ForStage(rewardType, stage);
}

void TournamentQuest::Check(const QString& field) const {
    // Targets need exactly one number per stage, whereas the rewards below may stop early, because
    // their last entry serves the later stages.
    Require(questTarget.size() == tournamentStageCount && AllPositive(questTarget), field + ".questTarget",
            "must be one number above 0 for each stage");
    Require(questType == TournamentQuestType::CollectXTile || (!description.isEmpty() && Art::Exists(questIcon)), field,
            "needs a description and a questIcon that the pack has");
    Require(!rewardType.empty(), field + ".rewardType", "must not be empty");
    for (const RewardSlots& slots : rewardType) CheckSlots(slots, 2, 3, field + ".rewardType");
}

const QuestData& QuestData::Get() {
    static const QuestData data = LoadContent<QuestData>("tournament.json");
    return data;
}

std::vector<int> QuestData::GetPoolData(int pool) const {
    return EntryOrEmpty(questPool, pool);
}

RewardSlots QuestData::GetChestRewardData(int chest, int stage) const {
    // An unknown stage gives an empty list of chests, in which any chest number is then out of
    // range, so the result is empty too.
    return EntryOrEmpty(EntryOrEmpty(chestData, stage), chest);
}

RewardList QuestData::RankPrize(qint64 rank) const {
    // Ranks 1 to 3 have their own entries and ranks 4 to 10 are all cut to entry 4. Rank 11 is
    // stopped first, and rank 0 falls outside the table.
    return rank > lastPrizedRank ? RewardList() : EntryOrEmpty(top10Rewards, std::min<qint64>(rank, prizeCount));
}

int QuestData::KeysFor(int chest) const {
    // Adds up the steps of all chests so far: with steps 6, 6, 6 and 6, chest 3 needs 18 keys. A
    // chest above the number of steps would run past the end.
    return std::accumulate(keyRequirement.begin(), keyRequirement.begin() + chest, 0);
}

int QuestData::SetQuestPool(int keys, int activeQuests) const {
    // With chests at 6, 12, 18 and 24 keys and five active quests, 0 keys give pool 1, as 6 is
    // more than 5. At 10 keys chest 3 still lacks 8, which gives pool 2; at 14 it lacks 4 and
    // chest 4 lacks 10, which gives pool 3; at 18 chest 4 lacks 6, which gives pool 4.
    const auto missingFor = [&](int chest) { return KeysFor(chest) - keys; };
    if (missingFor(1) > activeQuests) return 1;
    if (missingFor(3) >= activeQuests) return 2;
    return missingFor(4) <= activeQuests + 1 ? 4 : 3;
}

void QuestData::Check() const {
    // The label counts from 0, so quests[0] names quest 1.
    for (size_t index = 0; index < quests.size(); ++index) quests[index].Check(QString("quests[%1]").arg(index));
    Require(questPool.size() == poolCount, "questPool", "must have four pools");
    for (const int number : questPool | std::views::join) {
        // Pools are handed out unchecked later, and GetQuestData throws for a number without a
        // quest.
        Require(HasQuest(number), "questPool", QString("there is no quest %1").arg(number));
    }
    Require(keyRequirement.size() == tournamentChestCount && AllPositive(keyRequirement), "keyRequirement",
            "must be one number above 0 for each chest");
    Require(chestData.size() == tournamentStageCount, "chestData", "must have a list for each stage");
    for (const auto& chests : chestData) {
        Require(chests.size() == tournamentChestCount, "chestData", "each stage must have four chests");
        for (const RewardSlots& slots : chests) CheckSlots(slots, 1, 6, "chestData");
    }
    // RankPrize cuts ranks 4 to 10 to the fourth entry, so a shorter table would leave them
    // without a prize.
    Require(top10Rewards.size() == prizeCount, "top10Rewards", "must have four prizes");
}

}  // namespace nelka
