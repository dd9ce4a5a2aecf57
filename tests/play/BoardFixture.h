#pragma once

#include <gmock/gmock.h>

#include "engine/Loop.h"
#include "play/board/Board.h"
#include "play/board/BoardBuilder.h"
#include "play/level/LevelText.h"

namespace nelka {

/// A board without a screen, which counts what it announces.
class PlayedBoard : public Board, public Owner {
public:
    PlayedBoard() {
        cleared.Add(*this, [this] { ++wins; });
        barFilled.Add(*this, [this] { ++losses; });
        goldenTileCollected.Add(*this, [this] { ++golden; });
        tilesVanished.Add(*this, [this](int, int count) { vanished += count; });
    }

    void Touch(const Tile& tile) {
        const QPointF point = tile.pose.position;
        inputManager.RayClickSelection(point);
        inputManager.RayClick(point);
    }

    /// The bar's faces as letters.
    std::string Bar() const {
        std::string letters;
        for (const Tile* tile : tileManager.Bar()) letters += char('A' + tile->type);
        return letters;
    }

    int wins = 0;
    int losses = 0;
    int golden = 0;
    int vanished = 0;
};

class BoardTest : public testing::Test {
protected:
    /// Lays out the layers and packs of one stage. `faces` has a letter for each tile, in the order of building.
    void Lay(const QString& layout, std::string_view faces) {
        board.Reset();
        BoardBuilder::GenerateTiles(board, LevelText::Parse("stage faces 1\n" + layout, "test").stageOne);
        tiles = board.tileManager.InPlay();
        for (size_t index = 0; index < tiles.size(); ++index) tiles[index]->type = faces.at(index) - 'A';
    }

    void LayRow(std::string_view faces) { Lay("layer 0\n" + QString("[]").repeated(qsizetype(faces.size())), faces); }

    /// Taps tiles by their place in the order of building, and lets each land.
    void Tap(std::initializer_list<int> indexes) {
        for (int index : indexes) {
            board.Touch(*tiles[index]);
            loop.Run(0.55);
        }
    }

    Loop loop;
    PlayedBoard board;
    Tiles tiles;
};

}  // namespace nelka
