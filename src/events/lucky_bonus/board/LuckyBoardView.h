#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "events/lucky_bonus/board/LuckyBoard.h"

namespace nelka {

/// The lucky board on screen: its tiles on the rug, and those that have moved into the deck.
class LuckyBoardView : public Behaviour {
public:
    LuckyBoardView(const LevelDetails& layout, Node deck);

    /// Clears rug and deck, and after a moment lays out a new board, layer by layer.
    void GenerateLevel(int missionNumber);

    bool IsOver() const { return board && board->IsOver(); }
    bool IsWon() const { return board && board->IsWon(); }

    bool CanInteract = false;
    /// At the tap that takes the last tile.
    Event<> cleared;

private:
    struct DeckTile {
        Node node;
        TileType type;
        /// Part of a triple that is about to vanish.
        bool isMatched = false;
    };

    Task LayOutTiles();
    void CreateTile(int index);
    void ShowCover(int index);
    void Tile_OnClick(int index);
    Task AddingTile(Node tile, TileType type);
    void ClearGroup(const std::vector<Node>& group);
    void MoveTiles();

    const LevelDetails& layout;
    const Node deck;
    /// By TileType: the clover, and two of the player's own faces.
    QStringList tileSprites{"lucky_bonus/clover"};
    std::optional<LuckyBoard> board;
    /// By their index in the layout; a null handle once taken.
    std::vector<Node> tiles;
    std::vector<DeckTile> deckTiles;
    SoleTask generation;

    const Node pivot = Child<Node>("pivot");
};

}  // namespace nelka
