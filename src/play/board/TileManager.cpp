/*
 * Keeps board tiles by cell, with cover links between layers, and pack and stash tiles in stacks.
 * One list owns the tiles; the others hold plain pointers into it. UnregisterTile takes a tile out
 * of its layer or stack and uncovers what it freed, while Return and Park put one back and close
 * what then lies under it. Leaving play and entering the bar are separate steps for the caller.
 */
#include "play/board/TileManager.h"

#include <algorithm>

#include "play/board/SpecialTile.h"

namespace nelka {
namespace {

/// A special tile is drawn over its host and under whatever comes next.
constexpr double specialLift = 0.5;

void Link(Tile& upper, Tile& lower) {
    upper.downTiles.push_back(&lower);
    lower.upTiles.push_back(&upper);
}

/// Closes the gap that a tile from inside a stack has left.
void CloseUp(const InGameTilePack& pack, QPointF back) {
    const QPointF step = TileManager::TilePackDirectionVector(pack.tilePacDirection) * TileManager::tilePackDistance;
    int steps = -1;
    int order = 0;
    for (Tile* tile : pack.tiles) {
        // A booster shares its host's step but gets a drawing order of its own. For a stack of A,
        // host, booster, B with its back at x = 0 and a step of 0.1 along x, the places become 0,
        // 0.1, 0.1 and 0.2, and the orders 0 to 3.
        const bool liesOnHost = tile->AsSpecial() && tile->AsSpecial()->host;
        if (!liesOnHost) ++steps;
        tile->position = back + step * steps;
        tile->pose.order = order++;
        tile->MoveTo(tile->position, 0.1);
    }
}

}  // namespace

QPointF TileManager::TilePackDirectionVector(Direction direction) {
    const QPointF vectors[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return vectors[int(direction)];
}

void TileManager::Reset() {
    tiles.clear();
    goldenTiles.clear();
    currentCollectedTiles.clear();
    tilesWithPositionDic.clear();
    tilePacks.assign(stashSlots, {});
    tilePacksNumber = 0;
    created.clear();
}

void TileManager::PlaceOnBoard(Tile& tile) {
    tile.position = Tile::WorldPoint(tile.cell);
    tile.pose.order = tile.cell.y + 10 * tile.layerOrder;
    // Neighbours 0 to 8 stand for the offsets (-1, -1) to (1, 1), with 4 the tile's own cell.
    // Tiles of the same layer get no link.
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const auto found =
            tilesWithPositionDic.find({tile.cell.x + neighbour % 3 - 1, tile.cell.y + neighbour / 3 - 1});
        if (found == tilesWithPositionDic.end()) continue;
        for (Tile* other : found->second) {
            if (other->layerOrder > tile.layerOrder) Link(*other, tile);
            if (other->layerOrder < tile.layerOrder) Link(tile, *other);
        }
    }
    tilesWithPositionDic[tile.cell].push_back(&tile);
}

void TileManager::ResgisterTileData(SpecialTile& special, Tile& host) {
    special.host = &host;
    host.hostToSpecialTile = true;
    special.cell = host.cell;
    special.layerOrder = host.layerOrder;
    special.isTilePack = host.isTilePack;
    special.tilepackNumber = host.tilepackNumber;
    if (host.isTilePack) {
        Tiles& stack = tilePacks[host.tilepackNumber].tiles;
        stack.insert(std::ranges::find(stack, &host) + 1, &special);
    } else {
        PlaceOnBoard(special);
        // Host and booster have the same layer, for which PlaceOnBoard makes no link.
        Link(special, host);
    }
    // Set after the branch, because PlaceOnBoard gives the booster the order of a plain tile.
    special.position = special.pose.position = host.position;
    special.pose.order = host.pose.order + specialLift;
    special.Switch(host.isOn);
}

void TileManager::UnregisterTile(Tile& tile) {
    // Comes first, because CloseUp reads host: a booster whose host is taken from the stack must
    // count as a tile with its own step by then.
    ReleaseHost(tile);
    tile.isOn = false;
    tile.isTilePack ? DoOnTilePacks(tile) : DoOnTiles(tile);
}

void TileManager::ReleaseHost(Tile& tile) {
    if (!tile.AsSpecial() && !tile.hostToSpecialTile) return;
    tile.hostToSpecialTile = false;
    for (Tile* other : tiles) {
        SpecialTile* special = other->AsSpecial();
        if (special && special->host && (special == &tile || special->host == &tile)) {
            std::exchange(special->host, nullptr)->hostToSpecialTile = false;
        }
    }
}

void TileManager::DoOnTiles(Tile& tile) {
    std::erase(tilesWithPositionDic[tile.cell], &tile);
    for (Tile* upper : std::exchange(tile.upTiles, {})) std::erase(upper->downTiles, &tile);
    // The lists are emptied as they are read, so that Return can link the tile afresh without
    // doubling old entries.
    for (Tile* lower : std::exchange(tile.downTiles, {})) {
        std::erase(lower->upTiles, &tile);
        if (lower->upTiles.empty()) lower->Uncover();
    }
}

void TileManager::DoOnTilePacks(Tile& tile) {
    InGameTilePack& pack = tilePacks[tile.tilepackNumber];
    // A tile that has already left its stack ends here, before back and front are read from a
    // stack that may be empty.
    if (std::ranges::count(pack.tiles, &tile) == 0) return;
    const bool wasFront = pack.tiles.back() == &tile;
    // Read before the erase, since the tile that leaves may be the rearmost one.
    const QPointF back = pack.tiles.front()->position;
    std::erase(pack.tiles, &tile);
    if (pack.tiles.empty()) return;
    wasFront ? pack.tiles.back()->Uncover() : CloseUp(pack, back);
}

void TileManager::Return(Tile& tile) {
    tiles.push_back(&tile);
    tile.isCollected = false;
    if (tile.isTilePack) return PushOnStack(tile);
    PlaceOnBoard(tile);
    for (Tile* lower : tile.downTiles) lower->Switch(false);
    tile.Switch(true);
}

void TileManager::Park(Tile& tile, int slot) {
    if (std::ranges::count(tiles, &tile) == 0) tiles.push_back(&tile);
    tile.isCollected = false;
    tile.isTilePack = true;
    tile.tilepackNumber = tilePacksNumber + slot;
    PushOnStack(tile);
}

void TileManager::PushOnStack(Tile& tile) {
    Tiles& stack = tilePacks[tile.tilepackNumber].tiles;
    tile.pose.order = stack.empty() ? 0 : stack.back()->pose.order + 1;
    if (!stack.empty()) stack.back()->Switch(false);
    stack.push_back(&tile);
    tile.Switch(true);
}

Tiles TileManager::OrdinaryTiles() const {
    Tiles ordinary = tiles;
    std::erase_if(ordinary, [&](Tile* tile) { return tile->AsSpecial() || IsInBar(*tile); });
    return ordinary;
}

void TileManager::InsertInBar(Tile& tile, int slot) {
    currentCollectedTiles.insert(currentCollectedTiles.begin() + slot, &tile);
}

void TileManager::AddGolden(Tile& tile) {
    tile.isGolden = true;
    goldenTiles.push_back(&tile);
}

// With 4 packs there are 7 stacks, and stash slot 1 is stack 5. Old stacks are dropped, so this
// has to come before AddToPack.
void TileManager::SetPackCount(int packs) {
    tilePacksNumber = packs;
    tilePacks.assign(packs + stashSlots, {});
}

void TileManager::AddToPack(int pack, Direction direction, Tile& tile) {
    tilePacks[pack].tilePacDirection = direction;
    tilePacks[pack].tiles.push_back(&tile);
}

bool TileManager::IsInBar(const Tile& tile) const {
    return std::ranges::count(currentCollectedTiles, &tile) > 0;
}

}  // namespace nelka
