/*
 * Turns the outcome of a rewarded ad into event hub calls and analytics reports, on behalf of the
 * network classes that derive from it. A derived class finds the purpose of a finished ad with
 * PurposeOf and passes it to PayReward, which raises that purpose's event before it reports the
 * payment. The account and the network name are fixed at construction.
 */
#include "services/ads/AdHandler.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "engine/Assets.h"
#include "events/daily_puzzle/LevelDateName.h"
#include "play/scene/LevelLaunch.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {

void AdAccount::Check() const {
    // IdOf reads the map with at(), which throws for an absent purpose, so an account has to name
    // them all.
    for (const AdType name : EnumValues<AdType>()) Require(ids.contains(name), "ids", "lacks " + EnumName(name));
}

AdHandler::AdHandler(QString networkName, AdAccount account)
    : biManager(ServiceLocator::Find<BIManager>()), networkName(std::move(networkName)), account(std::move(account)) {}

std::optional<AdType> AdHandler::PurposeOf(const QString& id) const {
    // If two purposes shared an id, the first in enum order would win: Coin before DailyPuzzle.
    for (const auto& [name, candidate] : account.ids) {
        if (candidate == id) return name;
    }
    return std::nullopt;
}

void AdHandler::ReportFunnelPoint(const QString& point) const {
    biManager.TrackFunnelStep(point);
    ReportDesign(point);
}

void AdHandler::ReportDesign(const QString& point) const {
    // The point "ad_ready" from Tapsell goes out as Ad:ad_ready:Tapsell.
    biManager.GameAnalyticsDesign("Ad", point, networkName);
}

void AdHandler::PayReward(AdType name) const {
    // Read before any event is raised, so a listener that moves the level on cannot change the
    // number reported. The first two cases report index 11 as level 12.
    const int levelIndex = SaveAndLoadData::LevelIndex();
    const QString nextLevel = QString::number(levelIndex + 1);
    switch (name) {
        case AdType::Coin:
            EventBroker::CallCoinAdEnd();
            biManager.GameAnalyticsDesign("Ad", "free-ad", nextLevel);
            return biManager.FirebaseCostumeEvent("ad", {{"ad_type", "free_ad"}, {"level", levelIndex + 1}});
        case AdType::DailyPuzzle: {
            const QDate unlockedDay = EventBroker::CallOnDailyPuzzleAdEnd().date();
            return biManager.GameAnalyticsDesign("Ad", " DailyPuzzle ", nextLevel, LevelDateName(unlockedDay));
        }
        case AdType::DoubleCoin: EventBroker::CallOnDoubleCoinAdEnd(); return ReportDoubleReward(levelIndex);
    }
}

// On the win panel the stored index has moved on, so it is the number of the level just won.
void AdHandler::ReportDoubleReward(int levelIndex) const {
    const std::optional<QDateTime> puzzleDate = RunningPuzzleDate();
    const QString level = puzzleDate ? LevelDateName(puzzleDate->date()) : QString::number(levelIndex);
    const char* payer = PimloSave::Load("HAS_PURCHASED", false) ? "Payer" : "Not_Payer";
    biManager.GameAnalyticsDesign("Ad", " DoubleReward ", payer, level);
}

}  // namespace nelka
