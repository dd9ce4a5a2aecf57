/*
 * Feeds purchases, coins and level events into the tournament's quests and score. Quest counts
 * take two paths: level counts are gathered in levelCounts and committed on a win, while
 * AddQuestStat commits at once. Both add to StatManager first and then call Announce, which works
 * out the step from the progress already raised. Nothing is counted while IsAvailable is false.
 */
#include "competition/tournament/TournamentManager.h"

#include "competition/tournament/quests/LevelQuests.h"
#include "competition/tournament/quests/Notification_TournamentQuest.h"
#include "core/EventBroker.h"
#include "core/MonoBehavourHelper.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

const QString notifIconKey = "CASH-REWARD-SHOW-NOTIF-ICON";
constexpr double tomanPerPoint = 1000;
constexpr double purchaseScoreDelay = 1;

struct CashRewardBannerData {
    QString Url;
};
NELKA_RECORD(CashRewardBannerData, Url)

}  // namespace

// The members are built in the order of the header, so `record` exists before `score` and
// progressionManager take a reference to it.
TournamentManager::TournamentManager(NakamaManager& nakamaManager)
    : record(nakamaManager), score(nakamaManager, record), prizes(nakamaManager), nakamaManager(nakamaManager) {
    QuestData::Get();  // A bad table stops the start, rather than a claim.
    GetBannerData();
    ListenToTheEconomy();
    ListenToTheLevel();
}

void TournamentManager::ListenToTheEconomy() {
    ServiceLocator::Find<CurrencyManager>().coinsEarned.Add(
        *this, [this](int coins) { AddQuestStat(TournamentQuestType::CollectCoin, coins); });
    ServiceLocator::Find<PurchaseManager>().purchased.Add(*this, [this](const BundleData& bundle) {
        // Rounds to the nearest point: a price of 12600 gives 12.6 and so 13 points. A price that
        // rounds to 0 adds nothing, since AddScore returns at once for 0.
        score.AddScore(int(std::nearbyint(bundle.price / tomanPerPoint)), purchaseScoreDelay);
    });
    MonoBehavourHelper::Instance()->tryCountPurchase.Add(*this, [this] {
        // While the record is stale this answers false and leaves the purchase uncounted.
        if (!record.TryGetPlayerTournamentData()) return false;
        AddQuestStat(TournamentQuestType::Purchase, 1);
        return true;
    });
}

/// The quests count a level's tiles, boosters and power-ups.
void TournamentManager::ListenToTheLevel() {
    EventBroker::OnLevelBegun.Add(*this, [](const Owner& level) { CountTowardsQuests(level); });
    EventBroker::OnPowerupUsed.Add(*this, [](Powerups powerup) { CountTowardsQuests(powerup); });
}

void TournamentManager::GetBannerData() {
    nakamaManager.GetStorageObjects<CashRewardBannerData>(
        Collections::cash_reward_tournament::banner_data,
        {*this, [this](const CashRewardBannerData& data) { banner.Fetch(data.Url); },
         [this] { bannerRetry.Schedule([this] { GetBannerData(); }); }});
}

bool TournamentManager::IsAvailable() const {
    // The record is empty while a read or a write is under way, so a connection alone is not
    // enough.
    return nakamaManager.IsConnected() && record.TryGetPlayerTournamentData();
}

void TournamentManager::WinStatStreakForTournament() {
    // Emptied before the check below, so counts from a level won while the tournament is
    // unavailable are dropped and cannot leak into the next level.
    std::map<QString, int> counts = std::exchange(levelCounts, {});
    if (!IsAvailable()) return;
    std::set<QString> committed;
    for (const ActiveQuest& quest : progressionManager.Quests()) {
        const QString statistic = quest.Statistic();
        const int count = counts[statistic];
        if (count == 0) continue;
        // Two quests may share a statistic. It is added once, or the count would double, but each
        // quest is still announced.
        if (committed.insert(statistic).second) ServiceLocator::Find<StatManager>().AddStat(statistic, count);
        Announce(quest, count);
    }
}

void TournamentManager::AddQuestStat(TournamentQuestType questType, int amount) {
    if (amount == 0 || !IsAvailable()) return;
    const std::vector<ActiveQuest> quests = progressionManager.Quests();
    // Takes the first active quest of the type; without one, the statistic is left untouched.
    const auto quest = std::ranges::find_if(quests, [&](const ActiveQuest& any) { return any.Is(questType); });
    if (quest == quests.end()) return;
    ServiceLocator::Find<StatManager>().AddStat(questType, amount);
    Announce(*quest, amount);
}

void TournamentManager::Announce(const ActiveQuest& quest, int added) {
    // Progress must already include `added`. With a target of 20, a progress of 23 and 5 added,
    // the step runs from 18 to 20.
    const QuestAdvance advance{quest, std::max(0, quest.Progress() - added),
                               std::min(quest.Progress(), quest.Target())};
    // The quest was done before this step: at a progress of 28 with 5 added, `before` is 23, past
    // the target of 20, and nothing is shown.
    if (advance.before >= quest.Target()) return;
    questAdvanced.Raise(advance);
    // Without a coordinator the event above is still raised, and only the notification is left
    // out.
    if (ClientCoordinator* const overlays = ClientCoordinator::Instance()) {
        overlays->ShowNotification<Notification_TournamentQuest>().Setup(advance);
    }
}

bool TournamentManager::ShowNotifIcon() {
    return DeviceStore::Load(notifIconKey, false);
}

void TournamentManager::SetShowNotifIcon(bool show) {
    DeviceStore::Save(notifIconKey, show);
    if (show) EventBroker::CallOnShowTournamentNotificationIcon();
}

}  // namespace nelka
