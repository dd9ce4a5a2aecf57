/*
 * Refreshes the quests, hands out new ones and books claims. Quests, claimed chests and stage live
 * in the tournament record, while the key count and the reset time live in the device store, so a
 * change of cycle has to touch both. Both kinds of claim check themselves and then go through
 * Claim, which sends the score first; BookQuest or BookChest runs only once that is accepted. Each
 * booking reads the record afresh, edits a copy and writes it back.
 */
#include "competition/tournament/quests/ProgressionQuestManager.h"

#include "competition/tournament/TournamentRecord.h"
#include "competition/tournament/TournamentScore.h"
#include "core/Call.h"
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "play/catalogue/TileLibrary.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString keysKey = "TOURNAMENT-CHEST-KEYS";
const QString resetTimeKey = "CASH-REWARD-TOURNAMENT-QUEST-RESET-TIME";
constexpr size_t questsAtATime = 5;

void Report(const QString& what, const QString& detail, int stage) {
    const QString stageName = QString("Stage%1").arg(stage);
    auto& analytics = ServiceLocator::Find<BIManager>();
    detail.isEmpty() ? analytics.GameAnalyticsDesign("CashReward", what, stageName)
                     : analytics.GameAnalyticsDesign("CashReward", what, detail, stageName);
}

// Stable, so the other quests keep their order. The type does not depend on the stage, so the
// entry's default stage will do.
void PutPurchaseFirst(std::vector<QuestProgressionData>& quests) {
    std::ranges::stable_partition(
        quests, [](const QuestProgressionData& entry) { return ActiveQuest{entry}.Is(TournamentQuestType::Purchase); });
}

/// An open quest of the pool that is not active, or else the completed one again.
int PickReplacement(int completed, int keys, const std::vector<QuestProgressionData>& active) {
    // The completed quest is still in the active list here, so it is counted in its size and is
    // not a candidate itself. It comes back only when nothing else is left.
    const QuestData& catalogue = QuestData::Get();
    std::vector<int> candidates = catalogue.GetPoolData(catalogue.SetQuestPool(keys, int(active.size())));
    std::erase_if(candidates, [&](int number) {
        return SaveAndLoadData::LevelIndex() < catalogue.GetQuestData(number).unlockLevelIndex ||
               std::ranges::count(active, number, &QuestProgressionData::QuestNumber) > 0;
    });
    return candidates.empty() ? completed : Random::Shared().Pick(candidates);
}

}  // namespace

void ProgressionQuestManager::InitializeQuests(const QDateTime& now) {
    PlayerTournamentData data = record.Latest().value();
    const int stage = data.StageAt(now);
    // With all keys in hand, neither a new day nor a new stage clears the quests or the keys, so
    // the chests can still be opened. The stage below moves on regardless.
    if (!HoldsAllKeys()) {
        DropOutdatedQuests(data, stage, now);
        if (data.ProgressionData.empty()) StartCycle(data, stage);
    }
    // The set starts empty in each run, so the faces of saved quests are put back for DrawTile to
    // avoid.
    for (const QuestProgressionData& entry : data.ProgressionData) {
        if (ActiveQuest{entry}.Is(TournamentQuestType::CollectXTile)) XTilesList.insert(entry.specialxTile);
    }
    // Written only after DropOutdatedQuests, which needs the old stage to notice the change.
    data.Stage = stage;
    PutPurchaseFirst(data.ProgressionData);
    record.UpdatePlayerTournamentData(data);
}

void ProgressionQuestManager::DropOutdatedQuests(PlayerTournamentData& data, int stage, const QDateTime& now) {
    if (data.Stage < stage) {
        data.ProgressionData.clear();
        Report("QuestRefresh", "ByStage", stage);
    }
    // The next reset is the start of the following day: an opening at 15:00 on the 3rd stores
    // midnight at the start of the 4th. This is checked even after a stage change, so both reports
    // can be sent.
    if (const QDateTime resetTime = TournamentQuestResetTime(); !resetTime.isValid() || resetTime < now) {
        data.ProgressionData.clear();
        DeviceStore::Save(resetTimeKey, now.date().addDays(1).startOfDay(DeviceClock::Zone()));
        Report("QuestRefresh", "ByTime", stage);
    }
}

void ProgressionQuestManager::StartCycle(PlayerTournamentData& data, int stage) {
    std::vector<int> pool = QuestData::Get().GetPoolData(stage);
    Random::Shared().Shuffle(pool);
    // The smaller size wins, because resizing a pool of three to five would add two quests
    // numbered 0.
    pool.resize(std::min(pool.size(), questsAtATime));
    for (const int number : pool) data.ProgressionData.push_back(HandOut(number));
    data.ClaimedChests.assign(tournamentChestCount, false);
    DeviceStore::Save(keysKey, 0);
}

QuestProgressionData ProgressionQuestManager::HandOut(int questNumber) {
    ActiveQuest quest{{questNumber}};
    // The face must be drawn before the streak starts, since it decides the statistic's name.
    if (quest.Is(TournamentQuestType::CollectXTile)) quest.entry.specialxTile = DrawTile();
    ServiceLocator::Find<StatManager>().StartStreak(quest.Statistic());
    return quest.entry;
}

int ProgressionQuestManager::DrawTile() {
    // Every player has these faces from the start.
    constexpr int faces = TileLibrary::DefaultTileAmount;
    int face = Random::Shared().Range(0, faces);
    // The number of redraws is bounded, so once every face is taken a repeat is accepted instead
    // of looping forever.
    for (int tries = 0; tries < faces && XTilesList.contains(face); ++tries) face = Random::Shared().Range(0, faces);
    XTilesList.insert(face);
    return face;
}

int ProgressionQuestManager::Stage() const {
    // This is the stored stage, not one worked out from the clock, so it stays put between calls
    // of InitializeQuests. The clamp keeps it usable as a table number.
    return std::clamp(record.Latest().value().Stage, 1, tournamentStageCount);
}

std::vector<ActiveQuest> ProgressionQuestManager::Quests() const {
    const PlayerTournamentData data = record.Latest().value();
    const int stage = Stage();
    std::vector<ActiveQuest> quests;
    for (const QuestProgressionData& entry : data.ProgressionData) quests.push_back({entry, stage});
    return quests;
}

int ProgressionQuestManager::Keys() {
    return DeviceStore::Load(keysKey, 0);
}

bool ProgressionQuestManager::HoldsAllKeys() {
    return Keys() >= QuestData::Get().TotalKeys();
}

QDateTime ProgressionQuestManager::TournamentQuestResetTime() {
    return DeviceStore::Load(resetTimeKey, QDateTime());
}

bool ProgressionQuestManager::IsClaimed(int chest) const {
    return record.Latest().value().ClaimedChests.at(chest - 1);
}

bool ProgressionQuestManager::IsClaimable(int chest) const {
    // Keys are compared with the running total and are not spent, so opening one chest leaves the
    // others within reach.
    return !IsClaimed(chest) && Keys() >= QuestData::Get().KeysFor(chest);
}

bool ProgressionQuestManager::AreAllChestsClaimed() const {
    return std::ranges::count(record.Latest().value().ClaimedChests, false) == 0;
}

// The quest is looked up among the active ones, so a number that has already been replaced is
// refused. The loading display appears only after all checks have passed.
bool ProgressionQuestManager::CompleteQuest(int questNumber, Outcome outcome) {
    const std::vector<ActiveQuest> quests = Quests();
    const auto quest = std::ranges::find(quests, questNumber, [](const auto& any) { return any.entry.QuestNumber; });
    if (isClaiming || quest == quests.end() || !quest->IsDone()) return false;
    EventBroker::CallOnShowTournamentLoading();
    Claim(
        quest->Rewards(), [this, questNumber] { BookQuest(questNumber); }, std::move(outcome));
    return true;
}

bool ProgressionQuestManager::ClaimChest(int chest, Outcome outcome) {
    if (isClaiming || !IsClaimable(chest)) return false;
    Claim(
        QuestData::Get().GetChestRewardData(chest, Stage()), [this, chest] { BookChest(chest); }, std::move(outcome));
    return true;
}

void ProgressionQuestManager::Claim(const RewardSlots& rewards, std::function<void()> book, Outcome outcome) {
    // The rewards are taken apart now and captured by value, because the reference may be gone by
    // the time the server answers.
    const ExtractedRewards extracted = extractRewards(rewards);
    const auto pay = [this, extracted, book, outcome] {
        isClaiming = false;
        // Booking comes before the payment and onPaid, so a screen that reads the quests or chests
        // in its callback finds the new state.
        book();
        ServiceLocator::Find<RewardManager>().AddRewards(extracted.items, "CashReward");
        Call(outcome.onPaid);
    };
    const auto fail = [this, outcome] {
        isClaiming = false;
        EventBroker::CallOnHideTournamentLoading();
        Call(outcome.onFailure);
    };
    // Set before the score is sent, so that an answer arriving at once still leaves the flag
    // cleared.
    isClaiming = true;
    score.AddScore(extracted.scoreAmount, pay, fail);
}

void ProgressionQuestManager::BookQuest(int questNumber) {
    PlayerTournamentData data = record.Latest().value();
    std::vector<QuestProgressionData>& quests = data.ProgressionData;
    const auto place = std::ranges::find(quests, questNumber, &QuestProgressionData::QuestNumber);
    // A new tournament has come in while the score was on its way.
    if (place == quests.end()) return;

    const int keys = Keys() + 1;
    Report("QuestDone", {}, Stage());
    // Drops the quest when fewer keys are missing than quests are active. With 20 keys in total
    // and five quests, the 16th key leaves 4 missing, so four quests remain; the 15th leaves 5, so
    // the quest is replaced.
    if (QuestData::Get().TotalKeys() - keys < int(quests.size())) {
        quests.erase(place);
    } else {
        *place = HandOut(PickReplacement(questNumber, keys - 1, quests));
        PutPurchaseFirst(quests);
        Report("QuestRefresh", "ByComplete", Stage());
    }
    DeviceStore::Save(keysKey, keys);
    record.UpdatePlayerTournamentData(data);
    // Sent last, when the key count and the record are both stored, so listeners can read either.
    EventBroker::CallOnChestKeyChanged(keys);
}

void ProgressionQuestManager::BookChest(int chest) {
    PlayerTournamentData data = record.Latest().value();
    // Chests count from 1, the list from 0.
    data.ClaimedChests.at(chest - 1) = true;
    // The keys last until every chest is open. With neither keys nor quests, the next opening starts a new cycle.
    if (std::ranges::count(data.ClaimedChests, false) == 0) {
        data.ProgressionData.clear();
        DeviceStore::Save(keysKey, 0);
    }
    record.UpdatePlayerTournamentData(data);
    Report("ChestUnlock", QString("Chest%1").arg(chest), Stage());
}

}  // namespace nelka
