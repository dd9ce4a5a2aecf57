/*
 * Carries out the four power-ups on the board. Callers ask CanUse first, as Use itself does not
 * check, and Use then runs the matching method. Input is blocked while tiles move, either for a
 * fixed time through BlockFor or, for the magnet, until its flights are over. The undo history is
 * shared: stash, magnet and shuffle clear it, while undo takes one tile from it.
 */
#include "play/powerups/PowerupSystems.h"

#include <numbers>

#include "engine/Random.h"
#include "play/board/Board.h"

namespace nelka {
namespace {

constexpr double pi = std::numbers::pi;
const QString shuffleBlocker = "ShuffleAnimation";

/// Every tile reaches the meeting point at the same moment, 0.7 s after the magnet starts.
Task Attract(Tile& tile, QPointF targetPos) {
    constexpr double movingUpTime = 0.2;
    constexpr double moveToTargetTime = 0.5;
    // A third is about 0.23 s. A collected tile waits for two of them and flies for one, while a
    // board tile rises for 0.2 s and flies for 0.5 s, so both take 0.7 s.
    constexpr double third = (movingUpTime + moveToTargetTime) / 3;
    if (tile.isCollected) {
        co_await Seconds(2 * third);
        co_await tile.MoveTo(targetPos, third);
    } else {
        tile.ScaleTo(1.2, 0.1).OnComplete([&tile] { tile.ScaleTo(1, 0.1); });
        co_await tile.MoveTo(tile.pose.position + QPointF(0, 0.2), movingUpTime);
        co_await tile.MoveTo(targetPos, moveToTargetTime).SetEase(Ease::InCubic);
    }
    co_await GamePlayAnimations::Vanish(tile);
    tile.Destroy();
}

/// A tile's way through the shuffle: one second out onto a widening circle, half a second back home.
struct Whirl {
    static constexpr double circling = 1;
    static constexpr double returning = 0.5;

    QPointF At(double seconds) const {
        // The angle and the radius stop changing at 1 s, so on the way back the tile leaves from a
        // fixed point of the circle.
        const double time = std::min(seconds, circling);
        // A multiplier of 0.75 gives 3 pi in the second, which is one and a half rounds.
        const double angle = piMultiplier * time * 4 * pi;
        const QPointF onCircle = center + radius * (1 + time / 10) * QPointF(std::sin(angle), std::cos(angle));
        return Lerp(home, onCircle, Away(seconds));
    }

    /// From 0, at home, to 1, on the circle.
    static double Away(double seconds) {
        // The smaller of the two ramps counts: out within 0.3 s, back over the last 0.5 s. At 0.15
        // s and at 1.25 s it is 0.5, which the cosine leaves at 0.5.
        const double linear = std::clamp(std::min(seconds / 0.3, (circling + returning - seconds) / returning), 0., 1.);
        return (1 - std::cos(linear * pi)) / 2;
    }

    QPointF home;
    QPointF center;
    double radius;
    double piMultiplier;
};

}  // namespace

bool PowerupSystems::CanUse(Powerups powerup) const {
    if (!board.inputBlockers.IsEmpty() || board.collectBar.HasFlyingTile() || board.CheckWin()) return false;
    if (std::ranges::any_of(collectedTilesToUndo, &Tile::IsMoving)) return false;
    if (powerup == Powerups::Shuffle) return true;
    return powerup == Powerups::Undo ? CanUndo() : !board.tileManager.Bar().empty();
}

void PowerupSystems::Use(Powerups powerup) {
    board.inputManager.CancelSelectedTileAnimation();
    if (powerup == Powerups::Stash) Stash();
    if (powerup == Powerups::Undo) Undo();
    if (powerup == Powerups::Shuffle) ShuffleAnimation();
    if (powerup == Powerups::Magnet) Magnet();
}

void PowerupSystems::BlockFor(const QString& blocker, double seconds) {
    board.inputBlockers.Add(blocker);
    After(seconds, [this, blocker] { board.inputBlockers.Remove(blocker); });
}

void PowerupSystems::Stash() {
    Tiles candidates = board.collectBar.LandedTiles();
    if (candidates.empty()) return;
    BlockFor("StashAnimation", 0.5);
    Random::Shared().Shuffle(candidates);
    for (int slot = 0; slot < std::min(int(candidates.size()), TileManager::stashSlots); ++slot) {
        Tile& tile = *candidates[slot];
        board.tileManager.TakeFromBar(tile);
        board.Park(tile, slot);
        tile.isGolden = false;
        tile.MoveTo(tile.position, 0.2);
    }
    board.collectBar.ReorderTheTiles();
    // Stashed tiles have left the bar, so the recorded taps can no longer be taken back one by
    // one.
    ClearUndo();
}

void PowerupSystems::Undo() {
    const auto newest =
        std::ranges::find_if(collectedTilesToUndo.rbegin(), collectedTilesToUndo.rend(), &Tile::isCollected);
    if (newest == collectedTilesToUndo.rend()) return;
    // The erase below invalidates the iterator, but not this reference to the tile.
    Tile& tile = **newest;
    BlockFor("UndoAnimation", 0.5);
    std::erase(collectedTilesToUndo, &tile);
    board.tileManager.TakeFromBar(tile);
    board.tileManager.Return(tile);
    board.animations.UndoAnimation(tile);
    board.collectBar.ReorderTheTiles();
}

Tiles PowerupSystems::SelectForMagnet() const {
    Tiles selected = board.collectBar.LandedTiles();
    if (selected.empty()) return {};
    Tiles onBoard = board.tileManager.OrdinaryTiles();
    // Free tiles come first, so they are taken before covered ones when the list is cut to three.
    std::ranges::stable_partition(onBoard, &Tile::isOn);

    // Read before the board tiles are appended, while back() is still a bar tile. With A, B, A in
    // the bar, its two A tiles and the first A from the board are chosen.
    const int lastTileType = selected.back()->type;
    selected.insert(selected.end(), onBoard.begin(), onBoard.end());
    std::erase_if(selected, [&](const Tile* tile) { return tile->type != lastTileType; });
    if (selected.size() > 3) selected.resize(3);
    return selected;
}

Task PowerupSystems::Magnet() {
    const Tiles selected = SelectForMagnet();
    if (selected.empty()) co_return;
    // Attract destroys the chosen tiles, so the history must not keep pointers to them.
    ClearUndo();
    board.sound.Raise("MAGNET-START");
    board.inputBlockers.Add(Blocker::magnet);
    const QPointF targetPos = selected.front()->pose.position;
    std::vector<Task> flights;
    for (Tile* tile : selected) {
        board.Seize(*tile);
        flights.push_back(Attract(*tile, targetPos));
    }
    for (Task& flight : flights) co_await flight;

    board.inputBlockers.Remove(Blocker::magnet);
    board.burst.Raise(Burst::Magnet, targetPos);
    board.sound.Raise("MAGNET-END");
    board.tilesVanished.Raise(selected.front()->type, int(selected.size()));
    board.TestForWin();
}

void PowerupSystems::ShuffleAnimation() {
    board.sound.Raise("SHUFFLE");
    const Tiles& tiles = board.tileManager.InPlay();
    for (size_t index = 0; index < tiles.size(); ++index) {
        // Four tiles at rest get 0, 0.375, 0.75 and 1.125. The different speeds spread them around
        // the circle.
        if (!tiles[index]->IsMoving()) MoveAroundTheCircle(*tiles[index], 1.5 * double(index) / double(tiles.size()));
    }
    BlockFor(shuffleBlocker, Whirl::circling + Whirl::returning + 0.3);
    // The faces change at 1 s, while the tiles are out on the circle; input stays blocked until
    // 1.8 s.
    After(Whirl::circling, [this] { Shuffle(); });
}

Task PowerupSystems::MoveAroundTheCircle(Tile& tile, double piMultiplier) {
    const Whirl whirl{tile.position, board.Anchors().centerOfTheScreen + QPointF(0, 1.5),
                      Random::Shared().Range(0.8, 1.8), piMultiplier};
    constexpr double seconds = Whirl::circling + Whirl::returning;
    tile.SetColor(0);
    // Whirl::At does its own easing over time, so another curve here would shift its phases.
    tile.MoveAlong(seconds, [whirl](double t) { return whirl.At(t * seconds); }).SetEase(Ease::Linear);
    co_await Seconds(Whirl::circling);
    tile.SetColor(tile.isOn ? 0 : 1, Whirl::returning);
}

void PowerupSystems::Shuffle() {
    ClearUndo();
    MoveGoldenCovers();
    // Fetched after the covers have moved, since that changes which tiles are golden. The faces
    // are only dealt out anew, so each keeps its count: three of a kind remain three.
    Tiles plain = board.tileManager.OrdinaryTiles();
    std::erase_if(plain, std::mem_fn(&Tile::isGolden));
    std::vector<int> faces;
    for (const Tile* tile : plain) faces.push_back(tile->type);
    Random::Shared().Shuffle(faces);
    for (size_t index = 0; index < plain.size(); ++index) plain[index]->type = faces[index];
}

void PowerupSystems::MoveGoldenCovers() {
    Tiles partners = board.tileManager.OrdinaryTiles();
    std::erase_if(partners, std::mem_fn(&Tile::isGolden));
    Random::Shared().Shuffle(partners);
    // The loop runs over a copy, so ReplaceGolden can change the manager's list meanwhile. Each
    // partner takes one cover at most.
    for (Tile* golden : Tiles(board.tileManager.GoldenTiles())) {
        if (partners.empty()) return;  // the remaining covers stay where they are
        Tile* partner = partners.back();
        partners.pop_back();
        std::swap(golden->type, partner->type);
        std::swap(golden->isGolden, partner->isGolden);
        std::swap(golden->brokenTime, partner->brokenTime);
        board.tileManager.ReplaceGolden(*golden, *partner);
    }
}

}  // namespace nelka
