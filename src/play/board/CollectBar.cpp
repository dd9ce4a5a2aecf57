/*
 * Moves tiles through the bar while `BarRules` decides on a plain copy of it. SetTileToCollectBar
 * files a tapped tile and ReorderTheTiles sends it flying. When the flight completes, Arrive lands
 * the tile and either starts MatchList or reports a full bar. MatchList removes the three at once
 * but closes the gap only after a pause, then asks whether the stage is won or lost.
 */
#include "play/board/CollectBar.h"

#include <QLineF>

#include "play/board/Board.h"

namespace nelka {
namespace {

double FlightSeconds(QPointF from, QPointF to) {
    // A flight of 5 units takes 0.25 seconds; from 10 units on it stays at 0.5.
    return std::min(QLineF(from, to).length() / 5, 2.0) * 0.25;
}

Task DestroyTilesWithAnimation(Tile& tile, Board& board) {
    co_await Seconds(0.05);
    co_await GamePlayAnimations::Vanish(tile);
    board.burst.Raise(Burst::Match, tile.pose.position);
    tile.Destroy();
}

}  // namespace

void CollectBar::InitializeState(int grants) {
    if (std::exchange(barBoosterCount, grants) != grants) grantsChanged.Raise();
    if (grants == 0) return;
    board.sound.Raise("EXTRA-SLOT-INTRO");
    board.boosterUsed.Raise(PreBoosterType::ExtraSlot, grants);
}

void CollectBar::UseBooster() {
    if (barBoosterCount == 0) return;
    --barBoosterCount;
    grantsChanged.Raise();
    board.sound.Raise("EXTRA-SLOT-USE");
}

void CollectBar::SetTileToCollectBar(Tile& tile) {
    board.tileManager.InsertInBar(tile, BarRules::FilingSlot(Plain(), tile.type));
    // The gate closes at the tap, before the tile has landed. Board::Continue takes this blocker
    // away again.
    if (CheckIfGoingToLose()) board.inputBlockers.Add(Blocker::lose);
    ReorderTheTiles();
}

void CollectBar::ReorderTheTiles() {
    int slot = 0;
    for (Tile* tile : Bar()) {
        // While a triple is pending the bar may hold more tiles than slots; those wait over the last one.
        const QPointF place = board.Anchors().collecterHolderPos + QPointF(std::min(slot++, CurrentBarSize() - 1), 0);
        if (tile->isCollected) {
            tile->MoveTo(place, 0.2);
        } else {
            // Each reorder starts a new flight for a tile still in the air, so Arrive has to be
            // attached again.
            tile->MoveTo(place, FlightSeconds(tile->pose.position, place)).OnComplete([this, tile] { Arrive(*tile); });
        }
    }
}

void CollectBar::Arrive(Tile& tile) {
    board.tileManager.RemoveFromPlay(tile);
    tile.pose.inFront = false;
    PlainBar bar = Plain();
    const Landing landing = BarRules::Land(bar, SlotOf(tile), CurrentBarSize());
    // Must be set before MatchList, which finds the three tiles by this flag.
    tile.isCollected = true;
    if (landing == Landing::Triple) MatchList(tile.type);
    if (landing == Landing::Lost) board.barFilled.Raise();
}

Task CollectBar::MatchList(int type) {
    // Counted before any tile leaves, flying ones included. It sets the pause below: 3 tiles give
    // 0.5 seconds, 4 give 0.75.
    const auto ofThisFace = std::ranges::count(Bar(), type, &Tile::type);
    // Also read while the three are still in the bar. UseBooster does nothing if no grant is left.
    if (Bar().size() == MaxbarSize) After(0.25, [this] { UseBooster(); });
    // LandedTiles returns a copy, so taking tiles from the bar does not disturb the loop.
    for (Tile* tile : LandedTiles(type)) {
        board.tileManager.TakeFromBar(*tile);
        DestroyTilesWithAnimation(*tile, board);
    }
    board.tilesVanished.Raise(type, 3);
    board.sound.Raise("POP");
    board.powerupSystems.ClearUndo();

    co_await Seconds(double(ofThisFace - 1) * 0.25);
    ReorderTheTiles();
    board.TestForWin();
    // Arrive reported the third tile as a triple, not as a loss, so the tiles that remain are
    // judged here.
    if (CheckLose()) board.barFilled.Raise();
}

int CollectBar::StayingTiles() const {
    return BarRules::StayingTiles(Plain());
}

bool CollectBar::CheckIfGoingToLose() const {
    return BarRules::IsGoingToLose(Plain(), CurrentBarSize());
}

bool CollectBar::CheckLose() const {
    return BarRules::IsLost(Plain(), CurrentBarSize());
}

const Tiles& CollectBar::Bar() const {
    return board.tileManager.Bar();
}

PlainBar CollectBar::Plain() const {
    PlainBar plain;
    for (const Tile* tile : Bar()) plain.push_back({tile->type, tile->isCollected});
    return plain;
}

// The tile must be in the bar; for any other the result is the bar's size, which is no valid slot.
int CollectBar::SlotOf(const Tile& tile) const {
    return int(std::ranges::find(Bar(), &tile) - Bar().begin());
}

Tiles CollectBar::LandedTiles() const {
    Tiles landed = Bar();
    std::erase_if(landed, [](const Tile* tile) { return !tile->isCollected; });
    return landed;
}

Tiles CollectBar::LandedTiles(int type) const {
    Tiles landed = LandedTiles();
    std::erase_if(landed, [type](const Tile* tile) { return tile->type != type; });
    return landed;
}

}  // namespace nelka
