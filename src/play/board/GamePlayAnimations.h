#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/Task.h"
#include "play/board/Tile.h"

namespace nelka {

class Board;

/// The board's small motions: the fall-in, the packs' entrance, the flights of golden icons and undone tiles.
class GamePlayAnimations : public Owner {
public:
    explicit GamePlayAnimations(Board& board);

    /// Lets every tile rain down onto its place. Input waits until all have landed and taken their shade.
    void FirstStageAnimation();
    /// A golden icon flies from that point to the level's counter, and counts when it arrives.
    Task GoldenTileAnimation(QPointF tilePosstion);
    void UndoAnimation(Tile& tile);
    void Shake(Tile& tile);
    /// The swell and shrink with which a tile goes. The caller destroys it.
    static Task Vanish(Sprite& sprite);

    /// A picture over the board, one tile wide at scale 1. Destroy it when it has played its part.
    Prop& CreateProp(const QString& picture, QPointF position);

    Event<> boardLanded;
    std::vector<std::unique_ptr<Prop>> props;

private:
    Task FallIn(Tile& tile);
    void StartTilePackEnteranceAnimation();
    Task TilePackEnterance(Tile& tile);

    Board& board;
};

}  // namespace nelka
