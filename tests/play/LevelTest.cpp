/*
 * Checks the text form of levels and the layouts of the built-in ones. Text goes through
 * LevelText::Parse and back through Write, and faulty text must raise a Failure whose message
 * tells the reason. The built-in levels are then loaded one by one through LevelInfo and held to
 * rules of symmetry, height and variety.
 */
#include <gmock/gmock.h>

#include "engine/Failure.h"
#include "play/level/LevelInfo.h"
#include "play/level/LevelText.h"

namespace nelka {
namespace {

TEST(LevelText, WritesWhatItReadAndDerivesTheOpenTiles) {
    const QString text =
        "difficulty HARD\ngolden 1 2\ncamera 8 3.5 4\n\nstage faces 1\nlayer 0\nAAAA..AA........\n\n"
        "stage faces 2\nlayer 2\n[][][]..........\nlayer 3\n.[].............\npack 2 1 E 2\n";
    // The remark is not part of `text`, so writing drops it, while blank lines and trailing dots
    // must come back as they were.
    const LevelSO level = LevelText::Parse("; a remark\n" + text, "x");
    EXPECT_EQ(LevelText::Write(level), text);
    // The tile at column 1, row 3 lies over those at columns 0 and 2 of row 2, which leaves the
    // one at column 4 open.
    EXPECT_THAT(level.stageTwo.TilesToOn(), testing::ElementsAre(GridPoint{1, 3}, GridPoint{4, 2}));
}

TEST(LevelText, NamesTheLineAndTheReasonOfAFault) {
    // Each text needs only to occur within the message. The number after `golden` counts triples,
    // so "golden 2" asks for six tiles where the stage has three.
    const std::pair<QString, std::string> cases[] = {
        {"", "x: a stage has no tiles"},
        {"layer 0", "x, line 1: a 'stage' line must come first"},
        {"stage faces 2\nlayer 0\n[][.", "line 3: '[.' is not a tile"},
        {"stage faces 2\nlayer 0\n[][]", "no multiple of 3"},
        {"stage faces 0\nlayer 0\n[][][]", "at least one face"},
        {"stage faces 2\nlayer 0\nAA[][]", "every tile of a stage has a letter or none"},
        {"stage faces 2\nlayer 0\nAAAABB", "whole triples"},
        {"golden 2 1\nstage faces 2\nlayer 0\n[][][]", "wrong way round"},
        {"golden 2\nstage faces 2\nlayer 0\n[][][]", "more golden tiles than tiles"},
        {"stage faces 2\npack 0 0 UP 3", "'UP' is not one of N, E, S, W"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { LevelText::Parse(fault.first, "x"); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr(fault.second)));
    }
}

bool IsSymmetric(const CustomGrid& layer) {
    return std::ranges::all_of(layer.tilesPosition, [&](GridPoint cell) {
        // A cell is the left column of a tile two columns wide, so on 16 columns x mirrors to 14 -
        // x: 0 to 14, and 7 to itself. A count of exactly one also rejects two tiles on the same
        // cell.
        return std::ranges::count(layer.tilesPosition, GridPoint{14 - cell.x, cell.y}) == 1;
    });
}

TEST(Levels, AllAreSymmetricFitTheScreenAndDifferFromTheirNeighbour) {
    ASSERT_EQ(LevelInfo::Count(), 300);
    std::vector<GridPoint> previous;
    for (int index = 0; index < LevelInfo::Count(); ++index) {
        SCOPED_TRACE(index + 1);
        const LevelSO level = LevelInfo::BuiltIn(index);
        for (const LevelStage* stage : {&level.stageOne, &level.LastStage()}) {
            EXPECT_TRUE(std::ranges::all_of(stage->grid, IsSymmetric));
            // A stage with packs gives up two rows of height to make room for them.
            EXPECT_LE(stage->Size().y, stage->tilePacks.empty() ? 16 : 14);
            EXPECT_GE(stage->typeNumbersToShow, 2);
        }
        const std::vector<GridPoint>& silhouette = level.LastStage().grid.front().tilesPosition;
        // The exchange stores this silhouette and returns the one before. The first level is
        // compared with an empty list.
        EXPECT_NE(std::exchange(previous, silhouette), silhouette);
    }
}

TEST(Levels, TheFirstIsOneLayerThatOpensWithATriple) {
    const LevelStage stage = LevelInfo::BuiltIn(0).stageOne;
    EXPECT_EQ(stage.grid.size(), 1);
    const std::vector<int> faces = stage.FixedFaces();
    EXPECT_EQ(std::count(faces.begin(), faces.begin() + 3, faces[0]), 3);
}

}  // namespace
}  // namespace nelka
