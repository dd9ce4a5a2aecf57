/*
 * Pops the bubble and sends its gifts to the board. Setup waits for a quiet board, plays the rise
 * and the burst, and starts up to three flights that run at the same time. Each flight hands over
 * its gift when its icon lands: a booster to the booster manager, the extra slot through an event.
 */
#include "play/bubble/BubbleStreakIntro.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/rewards/RewardReport.h"
#include "play/scene/BoardView.h"
#include "play/scene/GameManager.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString blocker = "BUBBLE-INTRO";

void ReportGifts(int stage) {
    // Stage 2 reports the first two entries, so the list must follow the order of the stages.
    for (const PreBoosterType booster : allPreBoosters | std::views::take(stage)) {
        ServiceLocator::Find<BIManager>().GameAnalyticsResource(true, ResourceTypeOf(RewardTypeOf(booster)), 1,
                                                                "Bubble");
    }
}

}  // namespace

Task BubbleStreakIntro::Setup(int stage) {
    InputBlockers& blockers = game.board.inputBlockers;
    // Our own blocker goes up first, so that no tap slips in between the board's last one and the bubble.
    blockers.Add(blocker);
    // True once the entries left are all our own: 1 of 3 waits, 1 of 1 goes on.
    co_await Until([&] { return blockers.Names().count(blocker) == blockers.Names().size(); });
    bubble.Set("stage", stage);
    bubble.SetActive(true);
    AudioManager::Play("BUBBLE-APPEAR-IN-GAME");
    co_await Self<Animator>().Play("Rise");

    bubble.Set("film", false);
    bubbleExplosionParticle.Play();
    AudioManager::Play("BUBBLE-EXPLODE-IN-GAME");
    ReportGifts(stage);
    FlyToBoard(PreBoosterType::Kite, Child<Node>("bubbleKite"));
    if (stage >= 2) FlyToBoard(PreBoosterType::Spring, Child<Node>("bubbleSpring"));
    if (stage >= 3) SetupExtraSlot(Child<Node>("bubbleSlot"));
    // The flights are not awaited; each takes movementSpeed, a time of 0.8 seconds, so 0.85
    // outlasts them.
    co_await Seconds(movementSpeed + 0.05);
    blockers.Remove(blocker);
    co_await Seconds(0.5);
    Destroy();
}

Task BubbleStreakIntro::FlyToBoard(PreBoosterType booster, Node icon) {
    // Reserved before the flight, so that kite and spring, which fly together, get different
    // hosts. Without a host the icon just disappears.
    const Weak<Tile> host = game.board.boosters.ReserveHost();
    if (host) co_await Fly(icon, game.boardView.camera.WorldToScreen(host->position));
    icon.SetActive(false);
    if (host) game.board.boosters.SetupForBubbleStreak(booster, *host);
}

Task BubbleStreakIntro::SetupExtraSlot(Node icon) {
    const QPointF lastSlot = game.board.Anchors().collecterHolderPos + QPointF(CollectBar::usualBarSize - 0.5, 0);
    co_await Fly(icon, game.boardView.camera.WorldToScreen(lastSlot));
    icon.SetActive(false);
    EventBroker::CallOnInitializeCollectBarState();
}

Tween BubbleStreakIntro::Fly(const Node& icon, QPointF screenPoint) {
    constexpr double landedWidth = 120;
    // An icon 240 wide shrinks to 0.5, so icons of different sizes land equally wide. Both tweens
    // last equally long, so awaiting the returned one is enough.
    ScaleTo(icon, landedWidth / icon.Size().width(), movementSpeed).SetEase(Ease::InOutCubic);
    return MoveOnScreenTo(icon, screenPoint, movementSpeed).SetEase(Ease::InOutCubic);
}

}  // namespace nelka
