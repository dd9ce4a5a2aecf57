/*
 * Plays the board's motions as tasks that hold input blockers while they run. FallIn drops each
 * tile, and the last one to land starts the packs' entrance through the event broker and raises
 * `boardLanded`. `faceHidden` links the two: FallIn leaves it set on the tiles whose faces are to
 * spin in, and the entrance clears it.
 */
#include "play/board/GamePlayAnimations.h"

#include <numbers>

#include "core/EventBroker.h"
#include "engine/Random.h"
#include "play/board/Board.h"

namespace nelka {
namespace {

const QString fallBlocker = "TileFalldownAnimation";
const QString fadeBlocker = "TileFadeInAnimation";
const QString packBlocker = "PackAnimation";
constexpr double fallHeight = 15;
constexpr double facesOnReel = 12;

/// Gathers speed, hits its place at three quarters of the time and hops once.
double FallCurve(double t) {
    constexpr double impact = 0.75;
    // Halfway to the impact, at t = 0.375, a quarter of the drop is done. The hop peaks at t =
    // 0.875 with 0.98, which is 0.3 units up for a drop of 15.
    if (t < impact) return std::pow(t / impact, 2);
    return 1 - 0.02 * std::sin((t - impact) / (1 - impact) * std::numbers::pi);
}

}  // namespace

GamePlayAnimations::GamePlayAnimations(Board& board) : board(board) {
    EventBroker::OnTilePackEnteranceAnimation.Add(*this, &GamePlayAnimations::StartTilePackEnteranceAnimation);
}

void GamePlayAnimations::FirstStageAnimation() {
    for (Tile* tile : board.tileManager.InPlay()) FallIn(*tile);
}

Task GamePlayAnimations::FallIn(Tile& tile) {
    InputBlockers& blockers = board.inputBlockers;
    blockers.Add(fallBlocker);
    // The tile falls unshaded; its own shade is kept here and fades in after the landing.
    const double shade = std::exchange(tile.shade, 0);
    tile.pose.position.ry() += fallHeight;
    tile.faceHidden = tile.isTilePack;
    co_await tile.MoveTo(tile.position, 0.7).SetCurve(FallCurve).SetDelay(Random::Shared().Range(0.1, 0.5));

    // Added before the fall blocker goes, so that the gate does not open between the two.
    blockers.Add(fadeBlocker);
    tile.SetColor(shade, 0.5).OnComplete([&blockers] { blockers.Remove(fadeBlocker); });
    // Only a pack's free tile that is not golden stays hidden for the entrance; the others show
    // their faces now.
    tile.faceHidden = tile.isTilePack && tile.isOn && !tile.isGolden;
    blockers.Remove(fallBlocker);
    // Every falling tile holds one entry of this name, so only the last to land gets past this
    // line.
    if (blockers.Contains(fallBlocker)) co_return;

    EventBroker::CallOnTilePackEnteranceAnimation();
    boardLanded.Raise();
}

void GamePlayAnimations::StartTilePackEnteranceAnimation() {
    for (Tile* front : board.tileManager.InPlay()) {
        if (front->faceHidden) TilePackEnterance(*front);
    }
}

Task GamePlayAnimations::TilePackEnterance(Tile& tile) {
    board.inputBlockers.Add(packBlocker);
    tile.faceHidden = false;
    tile.reel = facesOnReel;
    const double seconds = Random::Shared().Range(1.2, 1.8);
    co_await Tween::Value(tile, facesOnReel, 0, seconds, [&tile](double reel) {
        tile.reel = reel;
    }).SetEase(Ease::OutCirc);
    co_await tile.ScaleTo(1.12, 0.1);
    co_await tile.ScaleTo(1, 0.2).SetEase(Ease::OutSine);
    board.inputBlockers.Remove(packBlocker);
}

Task GamePlayAnimations::GoldenTileAnimation(QPointF tilePosstion) {
    Prop& icon = CreateProp("rewards/golden_tile", tilePosstion);
    icon.pose.scale = 0.5;
    // Growing and shrinking take 0.25 seconds each, together as long as the flight.
    icon.ScaleTo(1.5, 0.25).OnComplete([&icon] { icon.ScaleTo(0.7, 0.25); });
    Tween::Value(icon, 0, 180, 0.25, [&icon](double angle) { icon.pose.rotation = angle; }).SetLoops(2, true);
    co_await icon.MoveTo(board.Anchors().goldenTileIcon, 0.5).SetEase(Ease::InSine);
    icon.Destroy();
    board.goldenTileCollected.Raise();
}

// The caller must have set the tile's `position` to the place it returns to.
void GamePlayAnimations::UndoAnimation(Tile& tile) {
    tile.pose.inFront = true;
    tile.MoveTo(tile.position, 0.3).OnComplete([&tile] { tile.pose.inFront = false; });
}

void GamePlayAnimations::Shake(Tile& tile) {
    // Two full swings that fade from 9 degrees to nothing, so the tile ends upright.
    Tween(tile, 0.3, [&tile](double t) { tile.pose.rotation = 9 * (1 - t) * std::sin(t * 4 * std::numbers::pi); });
}

Task GamePlayAnimations::Vanish(Sprite& sprite) {
    constexpr double animationTime = 0.2;
    co_await sprite.ScaleTo(1.2, animationTime / 3);
    co_await sprite.ScaleTo(0, animationTime * 2 / 3).SetEase(Ease::InQuad);
}

// The list holds pointers, so the reference stays valid when more props are added. Board::Reset
// frees them all.
Prop& GamePlayAnimations::CreateProp(const QString& picture, QPointF position) {
    Prop& prop = *props.emplace_back(std::make_unique<Prop>());
    prop.picture = picture;
    prop.pose = {.position = position, .order = 2000, .inFront = true};
    return prop;
}

}  // namespace nelka
