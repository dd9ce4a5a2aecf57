/*
 * Shows a LuckyBoard and turns taps into moves on it. GenerateLevel empties the screen, makes a
 * new board and starts LayOutTiles; from then on a tap goes through Tile_OnClick to the board, and
 * AddingTile carries the node into the deck. The board knows the outcome at once, while
 * `deckTiles` lags behind it and keeps a finished triple until it pops. Taps count only while the
 * owner has set CanInteract.
 */
#include "events/lucky_bonus/board/LuckyBoardView.h"

#include <span>

#include "core/audio/AudioManager.h"
#include "play/catalogue/TileLibrary.h"

namespace nelka {
namespace {

constexpr double pixelsPerUnit = 19;
constexpr double scaleInDeck = 0.74;
constexpr double secondsBeforeTiles = 1;
constexpr double secondsBetweenLayers = 0.1;
constexpr double placingSeconds = 1.0 / 3;
constexpr double slideSeconds = 0.2;

}  // namespace

LuckyBoardView::LuckyBoardView(const LevelDetails& layout, Node deck) : layout(layout), deck(std::move(deck)) {
    // The parameter has been moved from, so the member must be named.
    this->deck.Set("slots", layout.deckSlots);
    QStringList unlocked = TileLibrary::Instance().GetUnlockedTiles();
    Random::Shared().Shuffle(unlocked);
    tileSprites += unlocked.first(2);
}

void LuckyBoardView::GenerateLevel(int missionNumber) {
    // Comes first, so that no triple still waiting in AddingTile pops on the new board.
    StopJobs();
    for (const DeckTile& tile : std::exchange(deckTiles, {})) As<Animator>(tile.node).Play("leave");
    for (const Node& tile : std::exchange(tiles, {})) {
        if (tile) As<Animator>(tile).Play("leave");
    }
    board.emplace(layout, missionNumber, Random::Shared());
    generation = LayOutTiles();
}

Task LuckyBoardView::LayOutTiles() {
    co_await Seconds(secondsBeforeTiles);
    pivot.DestroyChildren();
    deck.Find("deckTiles").DestroyChildren();
    const std::vector<TileDetails>& places = layout.TilesDetails;
    for (int index = 0; index < int(places.size()); ++index) {
        // A pause falls wherever the layer changes, which relies on the layout listing its tiles
        // layer by layer.
        if (index > 0 && places[index].LayerIndex != places[index - 1].LayerIndex) {
            co_await Seconds(secondsBetweenLayers);
        }
        CreateTile(index);
    }
}

void LuckyBoardView::CreateTile(int index) {
    const TileDetails& place = layout.TilesDetails[index];
    const Node tile = Node::Instantiate("LuckyTile", pivot);
    tile.SetPosition(QPointF(place.X, -place.Y - 1) * pixelsPerUnit);
    MoveTo(tile, QPointF(place.X, -place.Y) * pixelsPerUnit, placingSeconds);
    As<Button>(tile).OnClick(*this, [this, index] { Tile_OnClick(index); });
    tiles.push_back(tile);
    ShowCover(index);
}

void LuckyBoardView::ShowCover(int index) {
    tiles[index].Set("interactable", !board->IsHidden(index));
    tiles[index].Set("showsCover", layout.IsMiniGame && !board->IsHidden(index));
    tiles[index].Set("covered", board->IsCovered(index));
}

void LuckyBoardView::Tile_OnClick(int index) {
    const bool isLaidOut = tiles.size() == layout.TilesDetails.size();
    // Matched tiles that have not popped yet take up room here, though the board no longer counts
    // them. With 7 slots and 6 tiles in the deck, three of them matched, a tap is ignored until
    // the pop.
    const bool hasRoom = int(deckTiles.size()) < layout.deckSlots - 1;
    if (!CanInteract || !isLaidOut || !hasRoom || !board->CanTake(index)) return;
    AudioManager::PlaySound_Tap();
    const TileType type = board->Take(index);
    for (const int below : layout.TilesDetails[index].BelowTilesIndex) ShowCover(below);
    AddingTile(std::exchange(tiles[index], {}), type);
    if (board->IsWon()) cleared.Raise();
}

Task LuckyBoardView::AddingTile(Node tile, TileType type) {
    tile.Set("interactable", false);
    tile.Set("covered", false);
    tile.Set("face", tileSprites[int(type)]);
    tile.SetParent(deck.Find("deckTiles"));

    const auto joins = [type](const DeckTile& other) { return other.type == type && !other.isMatched; };
    const auto first = std::ranges::find_if(deckTiles, joins);
    // The tile goes right behind the unmatched ones of its face: A B and a new A give A A B.
    // Without any, both searches stop at the end and it is appended. Matched ones are passed over,
    // so a fourth A starts a new group.
    const auto last = deckTiles.insert(std::find_if_not(first, deckTiles.end(), joins), {tile, type});
    const bool isTriple = std::ranges::count_if(deckTiles, joins) == 3;
    MoveTiles();
    if (!isTriple) co_return;

    // `last` is the third of its face, so the triple is that tile and the two before it. The nodes
    // are copied because other taps can change `deckTiles` during the wait.
    std::vector<Node> group;
    for (DeckTile& member : std::span(last - 2, 3)) {
        member.isMatched = true;
        group.push_back(member.node);
    }
    co_await Seconds(2 * slideSeconds);
    ClearGroup(group);
}

void LuckyBoardView::ClearGroup(const std::vector<Node>& group) {
    if (!AudioManager::IsSoundPlaying("POP")) AudioManager::Play("POP");
    for (const Node& tile : group) {
        As<Animator>(tile).Play("pop");
        std::erase_if(deckTiles, [&tile](const DeckTile& other) { return other.node == tile; });
    }
    MoveTiles();
}

void LuckyBoardView::MoveTiles() {
    const Node row = deck.Find("deckTiles");
    const std::vector<Node> tilePlaces = deck.FindAll("tilePlace");
    for (size_t slot = 0; slot < deckTiles.size(); ++slot) {
        const Node& tile = deckTiles[slot].node;
        tile.StopTweens();
        MoveTo(tile, row.FromScreen(tilePlaces[slot].ScreenPosition()), slideSeconds);
        ScaleTo(tile, scaleInDeck, slideSeconds);
    }
}

}  // namespace nelka
