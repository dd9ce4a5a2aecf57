/*
 * Works out the offer for the lost level in the running GameManager, then carries out the player's
 * choice: to pay and play on, or to give up. CurrentOffer prices the continue, and the popup hands
 * that same offer back to ContinueWithGold. The daily puzzle takes its own path in all three
 * functions, without boosters or attempt counting.
 */
#include "play/lose/LostLevel.h"

#include "core/ServiceLocator.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "play/flow/DailyPuzzleReport.h"
#include "play/flow/LevelLoss.h"
#include "play/scene/GameManager.h"

namespace nelka::LostLevel {
namespace {

void AdBoosters(InGameBoosterManager& boosters, const ContinueOffer& offer) {
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    LevelLoss::ReportOnLosePro(OnLosePro::Use);
    if (offer.kiteCount > 0) {
        boosters.SetupKite(offer.kiteCount);
        analytics.GameAnalyticsResource(true, ResourceType::Kite, offer.kiteCount, "OnLose");
    }
    if (offer.springCount > 0) {
        boosters.SetupSpring(offer.springCount);
        analytics.GameAnalyticsResource(true, ResourceType::Spring, offer.springCount, "OnLose");
    }
}

}  // namespace

ContinueOffer CurrentOffer() {
    const GameManager& game = *GameManager::Instance();
    // The puzzle is priced by its own retry count, so LevelLoss::Attempts has no part in it.
    if (game.isDailyPuzzle) return ContinueOffer::Plain(game.currentLevelRetryCount > 0);
    return ContinueOffer::ForLevel(SaveAndLoadData::LevelIndex(), LevelLoss::Attempts(),
                                   int(game.board.boosters.HostCandidates().size()));
}

void ContinueWithGold(const ContinueOffer& offer) {
    GameManager& game = *GameManager::Instance();
    if (!game.isDailyPuzzle) {
        AdBoosters(game.board.boosters, offer);
        LevelLoss::CountAttempt();
    }
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, -offer.price, "OnLose",
                                                           game.AnalyticsItemID());
    game.ContinueAfterLoss();
}

void DoLoseEnergy() {
    GameManager& game = *GameManager::Instance();
    game.Abandon();
    // A level leaves its booking to BookGivenUp; only the puzzle goes on to the report and the
    // heart below.
    if (!game.isDailyPuzzle) return LevelLoss::BookGivenUp(game.levelGenerator.DifficultyTileCount);
    ReportDailyPuzzle("Lose", game.gurgaonDateTime);
    ServiceLocator::Find<EnergyManager>().LoseEnergy();
}

}  // namespace nelka::LostLevel
