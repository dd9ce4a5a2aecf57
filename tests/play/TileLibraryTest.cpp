/*
 * Checks that grants of tiles and backgrounds are given whole or not at all, working at the very
 * end of each list, where a grant can be too large.
 */
#include "play/catalogue/TileLibrary.h"

#include <gmock/gmock.h>

#include "support/ProfileTest.h"

namespace nelka {
namespace {

using TileLibraryTest = ProfileTest;

TEST_F(TileLibraryTest, AGrantThatDoesNotFitUnlocksNothing) {
    TileLibrary& library = TileLibrary::Instance();
    EXPECT_EQ(library.GetUnlockedTiles().size(), 15);
    const QStringList& all = library.TilesSprites();
    // The tile index acts as a count: in a list of 10, index 8 leaves tiles 8 and 9 locked, so
    // three do not fit and two do.
    library.SetTileIndex(int(all.size()) - 2);
    library.UnLockTiles(3);
    EXPECT_TRUE(library.NewUnlockedTiles().isEmpty());
    library.UnLockTiles(2);
    EXPECT_EQ(library.NewUnlockedTiles(), all.last(2));
    EXPECT_EQ(library.GetUnlockedTiles(), all);
}

TEST_F(TileLibraryTest, TheNewestBackgroundShowsUntilAllAreUnlocked) {
    TileLibrary& library = TileLibrary::Instance();
    const QStringList& all = library.BackgroundsSprs();
    // Here the index is that of the newest unlocked background: in a list of 10, index 8 leaves
    // only 9 locked.
    library.SetBackgroundIndex(int(all.size()) - 2);
    library.UnLockBackground(2);
    EXPECT_EQ(library.GetSelectedBackground(), all[all.size() - 2]);
    library.UnLockBackground(1);
    EXPECT_EQ(library.NewUnlockedBGs(), all.last(1));

    std::set<QString> shown;
    for (int level = 0; level < 200; ++level) shown.insert(library.GetSelectedBackground());
    EXPECT_EQ(shown.size(), all.size());
}

}  // namespace
}  // namespace nelka
