/*
 * Plays whole boards through simulated touches and reads back the bar, the tiles and the counted
 * announcements. Each test lays out tiles with letters for faces, touches them by their index in
 * the order of building, and runs the loop so that flights and matches can end. Timing is part of
 * each scenario: Tap lets a tile land before the next touch, while a bare Touch leaves it in
 * flight.
 */
#include "BoardFixture.h"
#include "play/board/FirstTapsGuide.h"
#include "play/board/SpecialTile.h"
#include "play/level/Dealing.h"

namespace nelka {
namespace {

using testing::ElementsAre;

TEST_F(BoardTest, ATileIsFreedByTheLastOfThoseOverItAndUndoCoversItAgain) {
    // The number after `layer` is the row where it starts, in half tiles, and not its depth: a
    // layer listed later lies on top and is built first. So tile 2 is the C, half under both A and
    // B, and the tap on it does nothing.
    Lay("layer 1\n.[]\nlayer 0\n[][]", "ABC");
    Tap({2, 0});
    EXPECT_EQ(board.Bar(), "A");
    EXPECT_FALSE(tiles[2]->isOn);
    Tap({1});
    EXPECT_TRUE(tiles[2]->isOn);
    EXPECT_EQ(tiles[2]->shade, 0);

    board.powerupSystems.Undo();
    // Undo is refused while the tile flies back. Once it is home, the move of tile 0 is left to
    // take back.
    EXPECT_FALSE(board.powerupSystems.CanUse(Powerups::Undo));
    loop.Run(0.6);
    EXPECT_EQ(board.Bar(), "A");
    EXPECT_EQ(tiles[1]->pose.position, QPointF(1, 0));
    EXPECT_FALSE(tiles[2]->isOn);
    EXPECT_TRUE(board.powerupSystems.CanUse(Powerups::Undo));
}

TEST_F(BoardTest, ATouchThatEndsOnAnotherTileTakesNothing) {
    LayRow("AAA");
    board.inputManager.RayClickSelection(tiles[0]->position);
    loop.Run(0.1);
    EXPECT_DOUBLE_EQ(tiles[0]->pose.scale, 1.3);
    // Press and release must meet the same tile. Here they do not, so neither tile is taken and
    // the pressed one, grown to 1.3, shrinks back.
    board.inputManager.RayClick(tiles[1]->position);
    loop.Run(0.2);
    EXPECT_EQ(board.Bar(), "");
    EXPECT_EQ(tiles[0]->pose.scale, 1);
}

TEST_F(BoardTest, TilesAreFiledBehindTheirKindAndThreeVanish) {
    LayRow("ABABAB");
    Tap({0, 1, 2});
    EXPECT_EQ(board.Bar(), "AAB");
    Tap({4});
    EXPECT_EQ(board.Bar(), "B");
    // A match leaves nothing to undo, although the B taken before it is still in the bar.
    EXPECT_FALSE(board.powerupSystems.CanUndo());
    loop.Run(0.8);
    EXPECT_EQ(tiles[1]->pose.position, board.Anchors().collecterHolderPos);

    Tap({3, 5});
    loop.Run(0.6);
    EXPECT_EQ(board.wins, 1);
    EXPECT_EQ(board.vanished, 6);
}

TEST_F(BoardTest, TheSeventhFaceBlocksInputAtOnceAndLosesWhenItLands) {
    LayRow("ABCDEFGHI");
    Tap({0, 1, 2, 3, 4, 5});
    // G is still in the air, so no loss is announced yet, but the tap on tile 7 is already
    // refused. The time that this tap runs lets G land.
    board.Touch(*tiles[6]);
    EXPECT_EQ(board.losses, 0);
    Tap({7});
    EXPECT_EQ(board.Bar(), "ABCDEFG");
    EXPECT_EQ(board.losses, 1);
}

TEST_F(BoardTest, ANearTileThatOvertakesTheThirdOfATripleDoesNotLose) {
    LayRow("AABCDEAFF");
    Tap({0, 1, 2, 3, 4, 5});
    // Placed beside the bar, F lands before the A that was touched first. For a moment the bar
    // holds eight tiles, but three of them are A, so only five will stay.
    tiles[7]->pose.position = board.Anchors().collecterHolderPos + QPointF(6, 1);
    board.Touch(*tiles[6]);
    board.Touch(*tiles[7]);
    loop.Run(2);
    EXPECT_EQ(board.Bar(), "BCDEF");
    EXPECT_EQ(board.losses, 0);
}

TEST_F(BoardTest, EachMatchInAFullWideBarUsesUpOneGrant) {
    LayRow("ABCDEFFFGGGH");
    board.collectBar.InitializeState(2);
    // The second F makes seven tiles without a triple, which would lose in a bar of seven. The
    // third F matches, and the first G follows.
    Tap({0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(board.collectBar.CurrentBarSize(), 8);
    Tap({9, 10});
    loop.Run(0.3);
    EXPECT_EQ(board.collectBar.CurrentBarSize(), 7);
    EXPECT_EQ(board.losses, 0);
}

TEST_F(BoardTest, OnlyFreeCoversCrackAndOnlyAWholeCoverCounts) {
    Lay("layer 0\n[]\nlayer 0\n[][][][][][][][]", "AAAABBBCA");
    for (int index : {1, 2, 8}) {
        tiles[index]->isGolden = true;
        board.tileManager.goldenTiles.push_back(tiles[index]);
    }
    // Tile 8 lies under tile 0, so its cover keeps its full strength. Tile 1 is taken on the
    // fourth tap with its cover still whole enough to count, while tile 2 has lost its own by then
    // and adds nothing on the fifth.
    Tap({4, 5, 6, 1});
    EXPECT_EQ(board.golden, 1);
    EXPECT_FALSE(tiles[2]->HasCover());
    EXPECT_EQ(tiles[8]->brokenTime, Tile::coverStrength);
    Tap({2});
    EXPECT_EQ(board.golden, 1);
}

TEST_F(BoardTest, APackFeedsItsTilesAndClosesUpBehindTheMagnet) {
    Lay("layer 0\npack 2 1 E 3", "AAA");
    EXPECT_EQ(tiles[0]->position, QPointF(1, -2)) << "below the first row when no layer has a tile";
    Lay("layer 7\n[][]\npack 2 1 E 4", "AABABB");
    // Starting the layer on row 7 lowers the pack by 3.5, from -2 to -5.5. Its four tiles lie 0.1
    // apart, from 1 to 1.3.
    EXPECT_EQ(tiles[2]->position, QPointF(1, -5.5));
    EXPECT_EQ(tiles[5]->position, QPointF(1.3, -5.5));
    Tap({0});
    // With one A in the bar the magnet takes tiles 1 and 3, the latter from inside the pack, and
    // tile 5 moves up from 1.3 to 1.2.
    board.powerupSystems.Magnet();
    loop.Run(1);
    EXPECT_EQ(board.vanished, 3);
    EXPECT_EQ(tiles[5]->pose.position, QPointF(1.2, -5.5));
    EXPECT_FALSE(tiles[4]->isOn);
    // Only the outermost tile of a pack is free, so tile 4 opens once tile 5 has gone. The second
    // magnet then joins tiles 2 and 4 to the B in the bar.
    Tap({5});
    EXPECT_TRUE(tiles[4]->isOn);
    board.powerupSystems.Magnet();
    loop.Run(1);
    EXPECT_EQ(board.wins, 1);
}

TEST_F(BoardTest, TheStashParksLandedTilesOnlyAndStacksThem) {
    LayRow("ABCDEF");
    Tap({0});
    board.Touch(*tiles[1]);
    // Tile 1 is still flying, so only tile 0 is parked.
    board.powerupSystems.Stash();
    loop.Run(0.6);
    EXPECT_EQ(board.Bar(), "B");
    board.powerupSystems.Stash();
    loop.Run(0.6);
    EXPECT_THAT(board.tileManager.StashSlot(0), ElementsAre(tiles[0], tiles[1]));
    EXPECT_EQ(tiles[1]->pose.position, board.Anchors().stashCollectPos + QPointF(0, 0.16));
    EXPECT_FALSE(tiles[0]->isOn);
    // Tile 1 lies on tile 0 in the same stash slot and has to go first.
    Tap({1, 0});
    EXPECT_EQ(board.Bar(), "BA");
}

TEST_F(BoardTest, AllTilesAreTakenWhileTheLastStillFlyOrAreWithTheMagnetButNotWhileTheStashHoldsOne) {
    LayRow("AAABBB");
    Tap({0, 1});
    board.powerupSystems.Stash();
    loop.Run(0.6);
    // The B triple vanishes and the third A waits in the bar, but the other two are in the stash,
    // so the board is not yet taken.
    Tap({2, 3, 4, 5});
    EXPECT_FALSE(board.AllTilesTaken());
    board.powerupSystems.Magnet();
    EXPECT_TRUE(board.AllTilesTaken());
    EXPECT_EQ(board.wins, 0);
    loop.Run(1);
    EXPECT_EQ(board.wins, 1);

    LayRow("AAA");
    for (const Tile* tile : tiles) board.Touch(*tile);
    EXPECT_TRUE(board.AllTilesTaken());
    EXPECT_FALSE(board.CheckWin());
}

TEST_F(BoardTest, DealingUsesWholeTriplesOfAllButTheNewestFace) {
    // Two golden triples take 6 of the 48 tiles and leave 14 triples. With 15 faces, of which
    // number 14 is held back, a wish for 40 is cut to 14 and one for -2 is raised to 1.
    for (const auto& [asked, dealt] : {std::pair{4, 4}, {-2, 1}, {40, 14}}) {
        LayRow(std::string(48, 'A'));
        BoardBuilder::Deal(board, 15, asked, 2);
        std::map<int, int> counts;
        for (const Tile* tile : tiles) ++counts[tile->type];
        EXPECT_EQ(counts[goldenFace], 6);
        EXPECT_EQ(counts.size(), dealt + 1);
        EXPECT_FALSE(counts.contains(14));
    }
}

TEST_F(BoardTest, AShuffleMovesCoversWhileTheyFindPartners) {
    LayRow("AAAAAAAAA");
    BoardBuilder::Deal(board, 15, 1, 2);
    const Tiles before = board.tileManager.goldenTiles;
    board.powerupSystems.ShuffleAnimation();
    loop.Run(1.9);
    // Six of the nine tiles are golden, so just three covers find an ordinary tile to change
    // places with, and the other three stay.
    EXPECT_EQ(std::ranges::count_if(before, &Tile::isGolden), 3);
    for (const Tile* tile : tiles) {
        EXPECT_EQ(tile->isGolden, tile->type == goldenFace);
        EXPECT_EQ(tile->pose.position, tile->position);
    }
    EXPECT_TRUE(board.inputBlockers.IsEmpty());
}

TEST_F(BoardTest, AKiteCompletesItsFaceFromTheBarAndWins) {
    LayRow("AAA");
    Tap({0, 1});
    board.boosters.SetupKite(2);
    ASSERT_EQ(board.tileManager.tiles.size(), 2) << "one host, so one kite";
    EXPECT_FALSE(tiles[2]->isOn);
    // The kite covers its host, so a touch at the host's place meets the kite.
    board.Touch(*tiles[2]);
    loop.Run(2);
    EXPECT_EQ(board.Bar(), "");
    EXPECT_EQ(board.wins, 1);
    EXPECT_EQ(board.vanished, 3);
}

TEST_F(BoardTest, ASpringThrowsThreeTilesIntoTheStash) {
    LayRow("ABCDEF");
    board.boosters.SetupSpring(1);
    // The spring is the last tile added. It throws three of the six tiles, which leaves three as
    // possible hosts.
    board.Touch(*board.tileManager.tiles.back());
    loop.Run(1);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(board.tileManager.StashSlot(slot).size(), 1);
    EXPECT_EQ(board.boosters.HostCandidates().size(), 3);
}

TEST_F(BoardTest, TheGuideAllowsOnlyThePointedTileForThreeTaps) {
    LayRow("AAABBB");
    FirstTapsGuide guide(board);
    guide.Begin();
    // The guide points at the A tiles in turn, so of these four taps only the one on tile 0
    // counts. Tiles 1 and 2 then end the guide, and tile 5 is taken freely.
    Tap({3, 1, 0, 4});
    EXPECT_EQ(board.Bar(), "A");
    Tap({1, 2, 5});
    EXPECT_FALSE(guide.IsRunning());
    EXPECT_EQ(board.Bar(), "B");
}

}  // namespace
}  // namespace nelka
