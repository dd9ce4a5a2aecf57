/*
 * Applies the boosters picked before the level once the board has landed, and reports their use to
 * analytics. Setup settles first whether the bubble grants a slot, because InitializeCollectBar
 * reads that when its event comes.
 */
#include "play/scene/LevelBoosters.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "economy/rewards/RewardReport.h"
#include "play/bubble/BubbleManager.h"
#include "play/bubble/BubbleStreakIntro.h"
#include "play/powerups/PowerupManager.h"
#include "play/scene/GameManager.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

// Asking also spends, so a caller must apply the effect whenever this returns true.
bool SpendIfSelected(PreBoosterType booster) {
    PowerupManager& inventory = ServiceLocator::Find<PowerupManager>();
    if (!inventory.IsSelected(booster)) return false;
    inventory.UsePreBooster(booster);
    return true;
}

void ReportUse(PreBoosterType booster, int count) {
    const ResourceType resource = ResourceTypeOf(RewardTypeOf(booster));
    ServiceLocator::Find<BIManager>().GameAnalyticsResource(false, resource, count, "UseInGame");
}

}  // namespace

LevelBoosters::LevelBoosters(GameManager& game) : game(game), board(game.board) {
    board.animations.boardLanded.Add(*this, &LevelBoosters::Setup);
    board.boosterUsed.Add(*this, ReportUse);
    EventBroker::OnInitializeCollectBarState.Add(*this, &LevelBoosters::InitializeCollectBar);
}

void LevelBoosters::Setup() {
    const BubbleManager& bubble = ServiceLocator::Find<BubbleManager>();
    const int bubbleStage = bubble.IsAvailable() && !game.isDailyPuzzle ? bubble.Stage() : 0;
    bubbleGrantsSlot = bubbleStage == BubbleManager::lastStage;
    // At the last bubble stage the event is not raised here, and the bar, with any selected extra
    // slot, waits until it is raised.
    if (!bubbleGrantsSlot) EventBroker::CallOnInitializeCollectBarState();
    if (SpendIfSelected(PreBoosterType::Kite)) board.boosters.SetupKite(1);
    if (SpendIfSelected(PreBoosterType::Spring)) board.boosters.SetupSpring(1);
    if (bubbleStage > 0) Instantiate<BubbleStreakIntro>(game.foreground, game).Setup(bubbleStage);
}

void LevelBoosters::InitializeCollectBar() {
    // Each bool counts as 0 or 1, so both grants together give 2.
    board.collectBar.InitializeState(bubbleGrantsSlot + SpendIfSelected(PreBoosterType::ExtraSlot));
}

}  // namespace nelka
