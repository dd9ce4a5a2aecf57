#pragma once

#include <algorithm>
#include <map>
#include <memory>

#include "play/board/Tile.h"

namespace nelka {

/// A pack of the level or a stash slot: a stack of which only the last tile can be free.
struct InGameTilePack {
    Direction tilePacDirection = Direction::N;
    Tiles tiles;
};

/// The registry of a stage's tiles: where each one is and which covers which.
class TileManager {
public:
    static constexpr int stashSlots = 3;
    static constexpr double tilePackDistance = 0.1;

    static QPointF TilePackDirectionVector(Direction direction);

    /// Makes a tile and puts it at the end of `InPlay`. It is valid until Reset, also once it has been destroyed.
    template <class T = Tile, class... Arguments>
    T& Create(Arguments&&... arguments) {
        tiles.push_back(created.emplace_back(std::make_unique<T>(std::forward<Arguments>(arguments)...)).get());
        return static_cast<T&>(*tiles.back());
    }
    const std::vector<std::unique_ptr<Tile>>& Created() const { return created; }
    void Reset();

    /// Enters a tile at its cell and layer, and links it with the tiles over and under it.
    void PlaceOnBoard(Tile& tile);
    /// Lays a special tile directly over its host.
    void ResgisterTileData(SpecialTile& special, Tile& host);
    /// Takes a tile out of its layer or stack, covered or not, and frees what that uncovers. It stays in play.
    void UnregisterTile(Tile& tile);
    /// Undoes UnregisterTile for a tile that was free, and closes again what it covers.
    void Return(Tile& tile);
    /// Makes a tile the top of stash slot 0, 1 or 2.
    void Park(Tile& tile, int slot);

    /// The tiles that are neither special nor on their way to the collect bar.
    Tiles OrdinaryTiles() const;
    /// Everything still to be cleared; a tapped tile leaves when it lands in the bar.
    const Tiles& InPlay() const { return tiles; }
    /// The tile has been cleared, or taken by the magnet or a kite.
    void RemoveFromPlay(Tile& tile) { std::erase(tiles, &tile); }

    /// The collect bar in slot order, flying tiles included.
    const Tiles& Bar() const { return currentCollectedTiles; }
    bool IsInBar(const Tile& tile) const;
    void InsertInBar(Tile& tile, int slot);
    /// Whether the tile was in the bar.
    bool TakeFromBar(Tile& tile) { return std::erase(currentCollectedTiles, &tile) > 0; }

    /// The golden tiles not yet taken.
    const Tiles& GoldenTiles() const { return goldenTiles; }
    /// Makes a tile golden, with a whole cover.
    void AddGolden(Tile& tile);
    /// The tile's cover has been taken, or the tile has left the board.
    void ForgetGolden(const Tile& tile) { std::erase(goldenTiles, &tile); }
    /// Lets another tile stand for a golden one where the list holds it; the caller swaps their faces and covers.
    void ReplaceGolden(const Tile& golden, Tile& partner) { std::ranges::replace(goldenTiles, &golden, &partner); }

    /// Makes room for the stage's packs, which come before the stash slots.
    void SetPackCount(int packs);
    /// Puts a tile on the top of a pack that lies in that direction.
    void AddToPack(int pack, Direction direction, Tile& tile);
    bool IsInStash(const Tile& tile) const { return tile.isTilePack && tile.tilepackNumber >= tilePacksNumber; }
    const Tiles& StashSlot(int slot) const { return tilePacks[tilePacksNumber + slot].tiles; }

private:
    void DoOnTiles(Tile& tile);
    void DoOnTilePacks(Tile& tile);
    void ReleaseHost(Tile& tile);
    void PushOnStack(Tile& tile);

    std::vector<std::unique_ptr<Tile>> created;
    std::map<GridPoint, Tiles> tilesWithPositionDic;
    Tiles tiles;
    Tiles goldenTiles;
    Tiles currentCollectedTiles;
    std::vector<InGameTilePack> tilePacks{stashSlots};  ///< The stage's packs, then the stash slots.
    int tilePacksNumber = 0;
};

}  // namespace nelka
