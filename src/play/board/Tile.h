#pragma once

#include <vector>

#include "play/board/Sprite.h"
#include "play/level/LevelSO.h"

namespace nelka {

class SpecialTile;

/// One tile: on the board, in a pack or a stash slot, or in the collect bar.
class Tile : public Sprite {
public:
    static constexpr int coverStrength = 4;

    /// Where a tile at this place of the grid lies in the world.
    static QPointF WorldPoint(GridPoint cell) { return {cell.x * 0.5, -cell.y * 0.5}; }

    virtual SpecialTile* AsSpecial() { return nullptr; }

    /// Makes the tile free and bright, or closed and dark, at once.
    void Switch(bool on);
    /// Makes the tile free at once and lets it brighten.
    void Uncover();
    /// Sets the shade, or fades to it. A fade that is still running completes first.
    void SetColor(double targetShade);
    Tween SetColor(double targetShade, double seconds);

    bool HasCover() const { return isGolden && brokenTime > 0; }

    int type = 0;              ///< The face, on which the bar matches.
    bool isOn = false;         ///< Free: a touch can take it.
    bool isGolden = false;     ///< Golden tiles keep the flag when their cover has cracked away.
    bool isTilePack = false;   ///< It lies in a pack or a stash slot.
    bool isCollected = false;  ///< It has landed in the collect bar.
    bool hostToSpecialTile = false;
    int brokenTime = coverStrength;  ///< The cracks that its golden cover can still take.

    QPointF position;  ///< Its place at rest, to which undo brings it back.
    GridPoint cell;
    int layerOrder = 0;
    int tilepackNumber = 0;
    std::vector<Tile*> upTiles;    ///< The tiles that cover it.
    std::vector<Tile*> downTiles;  ///< The tiles that it covers.

    double shade = 1;  ///< From 0, bright, to 1, the tint of a covered tile.
    bool faceHidden = false;
    double reel = 0;  ///< While a pack enters: how many faces are still to roll by before its own.

private:
    Tween fade;
};

using Tiles = std::vector<Tile*>;

}  // namespace nelka
