/*
 * Lays kite and spring tiles over host tiles and carries out their effects. A kite first seizes
 * its targets, then sends overlapping flights after them with one input blocker per flight; the
 * last to land tidies the bar and tests for a win. A spring throws up to three tiles into the
 * stash slots at the same time. Both clear the undo history.
 */
#include "play/boosters/InGameBoosterManager.h"

#include <QLineF>
#include <numbers>

#include "engine/Random.h"
#include "play/board/Board.h"
#include "play/boosters/BoosterTiles.h"

namespace nelka {
namespace {

const QString springBlocker = "SpringAnimation";
constexpr double kiteMovementTime = 1.1;
constexpr double secondsBetweenKites = 0.3;
constexpr double springMovementTime = 0.7;
/// The turn that makes the kite's picture point to the right.
constexpr double kiteHeading = 60;

/// The last step of a Bézier curve's construction: its direction at `t`, with the curve's point somewhere on it.
QLineF Tangent(std::vector<QPointF> points, double t) {
    // Each pass blends neighbouring points and leaves one fewer: five become four, three, then
    // two. The list must hold at least two points.
    while (points.size() > 2) {
        for (size_t index = 0; index + 1 < points.size(); ++index) {
            points[index] = Lerp(points[index], points[index + 1], t);
        }
        points.pop_back();
    }
    return {points[0], points[1]};
}

Tiles DrawUpToThree(Tiles candidates) {
    Random::Shared().Shuffle(candidates);
    if (candidates.size() > 3) candidates.resize(3);
    return candidates;
}

Task Launch(Sprite& sprite) {
    co_await GamePlayAnimations::Vanish(sprite);
    sprite.Destroy();
}

}  // namespace

Tiles InGameBoosterManager::HostCandidates() const {
    Tiles candidates = board.tileManager.OrdinaryTiles();
    std::erase_if(candidates,
                  [&](Tile* tile) { return tile->hostToSpecialTile || board.tileManager.IsInStash(*tile); });
    return candidates;
}

Tile* InGameBoosterManager::ReserveHost() {
    const Tiles candidates = HostCandidates();
    if (candidates.empty()) return nullptr;
    Tile* host = Random::Shared().Pick(candidates);
    host->hostToSpecialTile = true;
    return host;
}

void InGameBoosterManager::Setup(PreBoosterType booster, int count) {
    board.boosterUsed.Raise(booster, count);
    for (int laid = 0; laid < count; ++laid) {
        Tile* host = ReserveHost();
        if (!host) return;
        DropIn(Lay(booster, *host), 2.2);
        // Only now, because Lay copies the host's isOn to the booster; a host closed earlier would
        // pass on a closed booster.
        host->Switch(false);
    }
}

void InGameBoosterManager::SetupForBubbleStreak(PreBoosterType booster, Tile& host) {
    board.boosterUsed.Raise(booster, 1);
    DropIn(Lay(booster, host), 1.2);  // the bubble has already flown it there
}

Tile& InGameBoosterManager::Lay(PreBoosterType booster, Tile& host) {
    TileManager& manager = board.tileManager;
    const bool isKite = booster == PreBoosterType::Kite;
    Tile& tile = isKite ? static_cast<Tile&>(manager.Create<KiteTile>(*this)) : manager.Create<SpringTile>(*this);
    manager.ResgisterTileData(*tile.AsSpecial(), host);
    board.sound.Raise(isKite ? "PLANE-PLACEMENT" : "SPRING-PLACEMENT");
    return tile;
}

/// Bright and over everything, so that the player sees where it goes even when its host lies deep.
void InGameBoosterManager::DropIn(Tile& tile, double startScale) {
    tile.SetColor(0);
    tile.pose.inFront = true;
    tile.pose.scale = startScale;
    tile.ScaleTo(1, 0.45).SetEase(Ease::InBack).OnComplete([this, &tile] {
        tile.pose.inFront = false;
        // Asked at the end of the drop, as the tile may have been uncovered in the meantime.
        if (!tile.isOn) tile.SetColor(1, 0.2);
        board.burst.Raise(Burst::Booster, tile.position);
    });
}

Tiles InGameBoosterManager::SelectKiteTargets() const {
    Tiles candidates = board.tileManager.OrdinaryTiles();
    if (candidates.empty()) return {};
    // Draws a tile and not a face, so a face with six tiles left is twice as likely as one with
    // three.
    const int face = Random::Shared().Pick(candidates)->type;
    const auto hasFace = [face](const Tile* tile) { return tile->type == face; };
    std::erase_if(candidates, std::not_fn(hasFace));
    Tiles targets = DrawUpToThree(candidates);
    if (targets.size() < 3) {
        // With one such tile on the board and two in the bar, all three are hit. OrdinaryTiles
        // leaves out the bar, so nothing is listed twice.
        std::ranges::copy_if(board.tileManager.Bar(), std::back_inserter(targets), hasFace);
    }
    return targets;
}

Task InGameBoosterManager::UseKite(SpecialTile& kiteTile) {
    const Tiles targets = SelectKiteTargets();
    board.powerupSystems.ClearUndo();
    if (!targets.empty()) board.sound.Raise("PLANE-ACTIVATION");
    // All targets are seized and input is blocked before the first wait, so that no tap can take
    // one whose kite has yet to start.
    for (Tile* tile : targets) {
        board.Seize(*tile);
        board.inputBlockers.Add(Blocker::kite);
        tile->ScaleTo(1.2, 0.2);
    }
    for (Tile* tile : targets) {
        // Three kites start at 0, 0.3 and 0.6 seconds, and the last lands at about 1.7.
        if (tile != targets.front()) co_await Seconds(secondsBetweenKites);
        FlyKite(kiteTile.position, *tile);
    }
    Launch(kiteTile);
}

Task InGameBoosterManager::FlyKite(QPointF from, Tile& target) {
    const QPointF corner = board.Anchors().topRightCorner;
    const QPointF leftCorner(2 * board.Anchors().centerOfTheScreen.x() - corner.x(), corner.y());
    const std::vector<QPointF> way{from, from + QPointF(-3, 3), leftCorner, corner, target.pose.position};
    Prop& kite = board.animations.CreateProp("rewards/kite", from);
    kite.ScaleTo(1.5, 0.3);
    const auto steer = [&](double t) {
        const QLineF tangent = Tangent(way, t);
        kite.pose.rotation = kiteHeading + tangent.angle();
        // Moves along the tangent by a cosine instead of t, which holds the kite back: 0.29 at
        // half time. At t = 0 and t = 1 it still meets the start and the target exactly.
        return tangent.pointAt(1 - std::cos(t * std::numbers::pi / 2));
    };
    co_await kite.MoveAlong(kiteMovementTime, steer).SetEase(Ease::Linear);

    kite.Destroy();
    target.Destroy();
    board.sound.Raise("PLANE-EXPLODE");
    // The destroyed tile can still be read, since the tile manager keeps it until Reset.
    board.burst.Raise(Burst::Kite, target.pose.position);
    board.tilesVanished.Raise(target.type, 1);
    board.inputBlockers.Remove(Blocker::kite);
    // Only the last kite goes on; earlier ones leave the bar and the win test alone while other
    // targets still stand.
    if (board.inputBlockers.Contains(Blocker::kite)) co_return;
    board.collectBar.ReorderTheTiles();
    board.TestForWin();
}

void InGameBoosterManager::UseSpring(SpecialTile& springTile) {
    Launch(springTile);
    Tiles candidates = board.tileManager.OrdinaryTiles();
    std::erase_if(candidates, [&](Tile* tile) { return board.tileManager.IsInStash(*tile); });
    const Tiles thrown = DrawUpToThree(candidates);
    if (!thrown.empty()) board.sound.Raise("SPRING-ACTIVATION");
    board.powerupSystems.ClearUndo();
    for (int slot = 0; slot < int(thrown.size()); ++slot) Throw(*thrown[slot], slot);
}

Task InGameBoosterManager::Throw(Tile& tile, int slot) {
    board.inputBlockers.Add(springBlocker);
    // First out of the old place, which is found by the cell or pack number, then into the slot,
    // which changes that number.
    board.tileManager.UnregisterTile(tile);
    board.Park(tile, slot);
    const QPointF from = tile.pose.position;
    Prop& spring = board.animations.CreateProp("rewards/spring", from - QPointF(0, 0.4));
    spring.pose.order = -1;
    spring.pose.scale = 0.3;
    spring.ScaleTo(1.1, springMovementTime).SetEase(Ease::OutElastic);
    tile.pose.inFront = true;
    tile.ScaleTo(1.3, springMovementTime / 2).OnComplete([&tile] { tile.ScaleTo(1, springMovementTime / 2); });
    // The bow is 13 * 0.5 * 0.5 = 3.25 units high at half time and zero at both ends.
    const auto arc = [&](double t) { return Lerp(from, tile.position, t) + QPointF(0, 13 * t * (1 - t)); };
    co_await tile.MoveAlong(springMovementTime, arc).SetEase(Ease::Linear);

    tile.pose.inFront = false;
    Launch(spring);
    board.inputBlockers.Remove(springBlocker);
}

}  // namespace nelka
