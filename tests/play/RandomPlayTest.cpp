/*
 * Plays boards with random moves until they are won, and checks after each move that no tile has
 * gone missing. The seed picks level and stage; the constructor deals the board and starts its
 * opening animation, and boosters are handed out once the board has landed. PlayToTheEnd then
 * alternates one decision with a short slice of game time, so that moves fall into running
 * animations.
 */
#include "BoardFixture.h"
#include "play/board/SpecialTile.h"
#include "play/level/LevelInfo.h"

namespace nelka {
namespace {

/// A restless player on one of the game's boards: taps in mid-flight, uses everything and always continues.
class RandomPlayer {
public:
    explicit RandomPlayer(int seed) : loop(seed) {
        // If Count() were 10, seed 13 would play level 3 in round 1, an odd round and so one for
        // an opening stage.
        const LevelSO level = LevelInfo::BuiltIn(seed % LevelInfo::Count());
        // Every other round plays the opening stage of the levels that have two.
        const bool opening = level.HasSecondStage() && seed / LevelInfo::Count() % 2 == 1;
        BoardBuilder::GenerateTiles(board, opening ? level.stageOne : level.LastStage());
        BoardBuilder::Deal(board, 20, Dice().Range(2, 8), Dice().Range(0, 4));
        // Counted before play starts; at the end just as many tiles must have vanished.
        tileCount = int(board.tileManager.InPlay().size());
        board.animations.boardLanded.Add(board, [this] { BringBoosters(); });
        board.animations.FirstStageAnimation();
    }

    void PlayToTheEnd() {
        for (int step = 0; board.wins == 0; ++step) {
            ASSERT_LT(step, 5000) << "stuck behind " << board.inputBlockers.Names().join(' ').toStdString();
            // The exchange clears the tally, so that one loss is answered by one Continue.
            std::exchange(board.losses, 0) > 0 ? Continue() : Act();
            ASSERT_TRUE(HoldsWholeTriples());
            loop.Step(Dice().Range(0.01, 0.1));
        }
        for (int step = 0; step < 20; ++step) loop.Step(0.1);
        EXPECT_THAT(board.inputBlockers.Names(), testing::IsEmpty());
        EXPECT_EQ(board.Bar(), "");
        EXPECT_EQ(board.vanished, tileCount);
    }

private:
    static Random& Dice() { return Random::Shared(); }

    void BringBoosters() {
        board.collectBar.InitializeState(Dice().Range(0, 3));
        board.boosters.SetupKite(Dice().Range(0, 4));
        board.boosters.SetupSpring(Dice().Range(0, 4));
        if (Tile* host = board.boosters.ReserveHost()) board.boosters.SetupForBubbleStreak(PreBoosterType::Kite, *host);
    }

    void Continue() {
        ASSERT_TRUE(board.collectBar.CheckIfGoingToLose());
        for (int step = 0; step < 8; ++step) loop.Step(0.1);  // the popup is open
        board.losses = 0;
        board.Continue();
        board.boosters.SetupKite(Dice().Range(0, 2));
        board.boosters.SetupSpring(Dice().Range(0, 2));
    }

    void Act() {
        if (!board.inputBlockers.IsEmpty()) return;
        // These turns go to power-ups, without a tap. A turn counts down even if the chosen one
        // cannot be used, so the pause ends.
        if (patience > 0) {
            const auto powerup = Powerups(Dice().Range(1, 5));
            if (board.powerupSystems.CanUse(powerup)) board.powerupSystems.Use(powerup);
            --patience;
        } else if (Dice().Chance(0.03)) {
            patience = 7;
        } else if (const Tile* tile = ChooseTile()) {
            board.Touch(*tile);
        }
    }

    const Tile* ChooseTile() {
        const Tiles& bar = board.tileManager.Bar();
        Tiles free;
        Tiles wanted;
        for (Tile* tile : board.tileManager.InPlay()) {
            if (!tile->isOn) continue;
            free.push_back(tile);
            // With two of a type in the bar, 2 % 3 is 2 and a third is wanted; a type absent from
            // the bar gives 0.
            if (std::ranges::count(bar, tile->type, &Tile::type) % 3 > 0) wanted.push_back(tile);
        }
        if (free.empty()) return nullptr;
        return Dice().Pick(wanted.empty() || Dice().Chance(0.15) ? free : wanted);
    }

    // Adds up board and bar: four tiles of a type on the board and two in the bar make 6. A match
    // takes away three, so a remainder means a tile was lost or doubled.
    bool HoldsWholeTriples() const {
        std::map<int, int> counts;
        for (const Tile* tile : board.tileManager.OrdinaryTiles()) ++counts[tile->type];
        for (const Tile* tile : board.tileManager.Bar()) ++counts[tile->type];
        return std::ranges::all_of(counts, [](const auto& count) { return count.second % 3 == 0; });
    }

    Loop loop;
    PlayedBoard board;
    int tileCount = 0;
    int patience = 0;
};

#ifdef NDEBUG
constexpr int rounds = 10;
#else
// A single round keeps seed / Count() at 0, so opening stages come up only if NELKA_RANDOM_BOARDS
// raises the number.
constexpr int rounds = 1;
#endif

/// Every level in each round. NELKA_RANDOM_BOARDS asks for a longer run.
TEST(RandomPlay, EveryBoardEndsClearedWithWholeTriplesAndNoBlockerLeft) {
    const int boards = std::max(qEnvironmentVariableIntValue("NELKA_RANDOM_BOARDS"), rounds * LevelInfo::Count());
    for (int seed = 0; seed < boards && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomPlayer(seed).PlayToTheEnd();
    }
}

}  // namespace
}  // namespace nelka
