#include "play/scene/LevelBoosters.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "play/board/Board.h"
#include "play/powerups/PowerupManager.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

bool SpendIfSelected(PreBoosterType booster) {
    PowerupManager& inventory = ServiceLocator::Find<PowerupManager>();
    if (!inventory.IsSelected(booster)) return false;
    inventory.UsePreBooster(booster);
    return true;
}

void ReportUse(PreBoosterType booster, int count) {
    const ResourceType resource = booster == PreBoosterType::Kite     ? ResourceType::Kite
                                  : booster == PreBoosterType::Spring ? ResourceType::Spring
                                                                      : ResourceType::ExtraSlot;
    ServiceLocator::Find<BIManager>().GameAnalyticsResource(false, resource, count, "UseInGame");
}

}  // namespace

LevelBoosters::LevelBoosters(Board& board) : board(board) {
    board.animations.boardLanded.Add(*this, &LevelBoosters::Setup);
    board.boosterUsed.Add(*this, ReportUse);
    EventBroker::OnInitializeCollectBarState.Add(*this, &LevelBoosters::InitializeCollectBar);
}

void LevelBoosters::Setup() {
    if (!bubbleGrantsSlot) EventBroker::CallOnInitializeCollectBarState();
    if (SpendIfSelected(PreBoosterType::Kite)) board.boosters.SetupKite(1);
    if (SpendIfSelected(PreBoosterType::Spring)) board.boosters.SetupSpring(1);
}

void LevelBoosters::InitializeCollectBar() {
    board.collectBar.InitializeState(bubbleGrantsSlot + SpendIfSelected(PreBoosterType::ExtraSlot));
}

}  // namespace nelka
