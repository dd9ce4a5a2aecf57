#pragma once

#include <QRectF>

#include "engine/Event.h"
#include "play/board/CollectBar.h"
#include "play/board/GamePlayAnimations.h"
#include "play/board/GoldenTileSystem.h"
#include "play/board/InputBlockers.h"
#include "play/board/InputManager.h"
#include "play/board/TileManager.h"
#include "play/boosters/InGameBoosterManager.h"
#include "play/powerups/PowerupSystems.h"

namespace nelka {

/// The places of the screen that tiles fly to, in world units.
struct BoardAnchors {
    QPointF collecterHolderPos{0, -9};  ///< Slot 0 of the bar; each further slot lies one unit to the right.
    QPointF stashCollectPos{2, -8};     ///< Stash slot 0, likewise.
    QPointF goldenTileIcon;
    QPointF centerOfTheScreen;
    QPointF topRightCorner;

    bool operator==(const BoardAnchors&) const = default;
};

enum class Burst { Match, Magnet, Crack, Shatter, Kite, Booster };

/// A stage in play, with every rule that moves its tiles. It knows no screen and runs on the frame loop alone:
/// the game scene shows it and listens to its events, and tests play it directly.
class Board {
public:
    /// Clears away the stage and everything that is under way on it. The bar keeps its width.
    void Reset();
    /// Moves the bar's and the stash's tiles along when the screen's layout has changed.
    void SetAnchors(const BoardAnchors& moved);
    const BoardAnchors& Anchors() const { return anchors; }

    /// Makes a tile the top of a stash slot and sets its `position` there. The caller moves it.
    void Park(Tile& tile, int slot);
    /// Takes a tile out of play, from wherever it is, for the magnet or a kite to destroy.
    void Seize(Tile& tile);

    /// Makes room after a loss: stashes three tiles for free, uses up an extra slot and opens the input again.
    void Continue();

    /// Whether no ordinary tile is left.
    bool CheckWin() const;
    /// Whether every ordinary tile has left its place, its pack and the stash, even if some are still flying to the
    /// bar or with the magnet or a kite. The bar then holds whole triples only: the stage is won once they are gone.
    bool AllTilesTaken() const { return tileManager.OrdinaryTiles().empty(); }
    /// Raises `cleared` if so, unless the magnet or a kite is still at work and will ask again.
    void TestForWin();

    Event<> cleared;
    Event<> barFilled;
    Event<Tile&> tileTapped;
    Event<int, int> tilesVanished;  ///< Their face and how many.
    Event<> goldenTileCollected;
    Event<PreBoosterType, int> boosterUsed;  ///< So many of a kind have come into play.
    Event<const QString&> sound;
    Event<Burst, QPointF> burst;
    Event<> resetting;

    InputBlockers inputBlockers;
    TileManager tileManager;
    GoldenTileSystem goldenTileSystem{*this};
    GamePlayAnimations animations{*this};
    CollectBar collectBar{*this};
    InputManager inputManager{*this};
    PowerupSystems powerupSystems{*this};
    InGameBoosterManager boosters{*this};

private:
    QPointF StashPoint(int slot, int height) const;

    BoardAnchors anchors;
};

}  // namespace nelka
