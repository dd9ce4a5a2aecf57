/*
 * Fills two grids, one of tile faces and one of backgrounds, and writes an unlocked-of-total count
 * over each. Start launches both fills without waiting for either, so they advance side by side.
 * Tiles take their unlocked state from a list, backgrounds from a single index.
 */
#include "home/album/AdventureUI.h"

#include "play/catalogue/TileLibrary.h"

namespace nelka {
namespace {

QString CountText(qsizetype unlocked, qsizetype total) {
    return Extention::ToFixFarsi(QString("%1 از %2").arg(unlocked).arg(total));
}

}  // namespace

void AdventureUI::Start() {
    FillTiles();
    FillBackgrounds();
}

Task AdventureUI::FillTiles() {
    const QStringList unlocked = TileLibrary::Instance().GetUnlockedTiles();
    const qsizetype total = TileLibrary::Instance().TilesSprites().size();
    Child<Label>("tileCountText").SetText(CountText(unlocked.size(), total));
    const Node journeyTiles = Child<Node>("journeyTiles");
    journeyTiles.Set("cellCount", total);
    for (qsizetype index = 0; index < total; ++index) {
        // Past the end of the unlocked list, value() gives an empty face: with 12 unlocked of 30,
        // cells 12 to 29 get none.
        Node::Instantiate("AdventureTile", journeyTiles, {{"face", unlocked.value(index)}});
        co_await NextFrame();
    }
}

Task AdventureUI::FillBackgrounds() {
    const QStringList all = TileLibrary::Instance().BackgroundsSprs();
    // Capped at the last background: a stored 12 with 10 backgrounds becomes 9 and counts as 10 of
    // 10. An empty list gives -1, hence a count of 0.
    const int selected = std::min(TileLibrary::Instance().SelectedBackgroundIndex(), int(all.size()) - 1);
    Child<Label>("backgroundCountText").SetText(CountText(selected + 1, all.size()));
    const Node journeyBackgrounds = Child<Node>("journeyBackgrounds");
    for (int index = 0; index < all.size(); ++index) {
        Node::Instantiate(
            "BackgroundAdventureDataUI", journeyBackgrounds,
            {{"background", index <= selected ? all[index] : QString()}, {"selected", index == selected}});
        co_await NextFrame();
    }
}

}  // namespace nelka
