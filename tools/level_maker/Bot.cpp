/*
 * Judges how hard a board is by playing it many times over. A stage becomes a Puzzle once, its
 * covers worked out from the top down, and each deal then only writes new faces into it before a
 * Player takes tiles until the board is empty or the bar is full. The Player looks for a triple
 * that fits the bar and digs only when it finds none. All of this needs `above` to be complete, so
 * upper pieces must be covered before lower ones.
 */
#include "level_maker/Bot.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "play/level/Dealing.h"

namespace nelka::bot {
namespace {

/// The bot's view of a puzzle while it plays.
class Player {
public:
    Player(const Puzzle& puzzle, Random& dice) : pieces(puzzle.pieces), barSize(puzzle.barSize), dice(dice) {
        for (size_t i = 0; i < pieces.size(); ++i) left.set(i);
        for (int face : puzzle.bar) File(face);
        MeasureHeaps();
    }

    Attempt Play() {
        Attempt attempt;
        // The bar is checked after File has removed a triple: a tap on top of six held tiles makes
        // seven and ends the attempt, or completes a triple and leaves four.
        while (left.any() && filled < barSize) {
            const int piece = Choose();
            left.reset(piece);
            File(pieces[piece].face);
            attempt.taps.push_back(piece);
        }
        attempt.won = filled == 0;
        return attempt;
    }

private:
    struct Option {
        int piece = -1;
        double cost = 1e9;
    };

    void File(int face) {
        ++filled;
        if (++held[face] < 3) return;
        held[face] = 0;
        filled -= 3;
    }

    TileSet InTheWay(int piece) const { return pieces[piece].above & left; }
    bool IsFree(int piece) const { return InTheWay(piece).none(); }
    double Whim() { return dice.Range(0.0, 0.6); }

    /// A free face is always seen; one that is darkened and half hidden catches the eye every other time.
    bool Notices(int piece) {
        const auto showing =
            std::ranges::count_if(pieces[piece].quarter, [&](const TileSet& over) { return (over & left).none(); });
        return showing == 4 || (showing >= 2 && dice.Chance(0.5));
    }

    int Choose() {
        for (auto& [face, showing] : seen) showing.clear();
        for (int i = 0; i < int(pieces.size()); ++i) {
            if (left[i] && Notices(i)) seen[pieces[i].face].push_back(i);
        }
        Option best;
        for (auto& [face, showing] : seen) {
            if (const Option option = GoFor(face, showing); option.cost < best.cost) best = option;
        }
        return best.piece >= 0 ? best.piece : Dig();
    }

    /// The first step towards a triple of this face, if one is in sight and the bar has room for the way there.
    Option GoFor(int face, std::vector<int>& showing) {
        const int missing = 3 - held[face];
        if (int(showing.size()) < missing) return {};
        std::ranges::stable_sort(showing, {}, [&](int piece) { return InTheWay(piece).count(); });
        TileSet way;
        for (int i = 0; i < missing; ++i) way |= InTheWay(showing[i]).set(showing[i]);

        const int steps = int(way.count());
        // The whole way must fit before the triple leaves: with 3 of 7 slots filled, 4 steps pass
        // and 5 do not. Other triples made on the way are not reckoned with.
        if (filled + steps > barSize) return {};
        // The search ends because `way` holds everything above its own tiles, so its topmost tile
        // is free.
        int first = 0;
        while (!way[first] || !IsFree(first)) ++first;
        // Two missing tiles under one other make 3 steps; if the first tap has a heap of 4, that
        // costs 3 + 0.5 - 1.2 = 2.3 before the whim.
        return {first, steps + 0.5 * (steps - missing) - 0.3 * heap[first] + Whim()};
    }

    /// With no triple in reach: the free tile that pairs up best and opens the most.
    int Dig() {
        Option best;
        for (const auto& [face, showing] : seen) {
            for (int piece : showing) {
                if (!IsFree(piece)) continue;
                const double cost = -2.0 * held[face] - double(showing.size()) - 0.3 * heap[piece] + Whim();
                if (cost < best.cost) best = {piece, cost};
            }
        }
        // There is a piece to return as long as any are left: a tile with nothing above it shows
        // all four quarters, so Notices never misses it.
        return best.piece;
    }

    /// How high the heap under each piece is, which the eye tells well enough.
    void MeasureHeaps() {
        std::vector<int> deepestFirst(pieces.size());
        std::iota(deepestFirst.begin(), deepestFirst.end(), 0);
        // Whatever lies below a piece has more tiles above it, so this order settles heap[lower]
        // before it is passed upwards.
        std::ranges::sort(deepestFirst, std::greater(), [&](int piece) { return pieces[piece].above.count(); });
        for (int lower : deepestFirst) {
            for (size_t upper = 0; upper < pieces.size(); ++upper) {
                if (pieces[lower].above[upper]) heap[upper] = std::max(heap[upper], heap[lower] + 1);
            }
        }
    }

    const std::vector<Puzzle::Piece>& pieces;
    const int barSize;
    Random& dice;
    TileSet left;
    int heap[maxTiles] = {};
    std::map<int, int> held;
    std::map<int, std::vector<int>> seen;
    int filled = 0;
};

bool WinsDeal(Puzzle& puzzle, const LevelStage& stage, int goldenTriples, Random& dice) {
    std::vector<int> faces = stage.FixedFaces();
    if (faces.empty()) {
        std::vector<int> chosen(stage.typeNumbersToShow);
        std::iota(chosen.begin(), chosen.end(), 0);
        faces = DealTriples(chosen, stage.TileCount() - 3 * goldenTriples);
        // With 60 tiles and 2 golden triples, 54 are dealt and this fills the last 6 with the
        // golden face.
        faces.resize(stage.TileCount(), goldenFace);
        dice.Shuffle(faces);
    }
    for (size_t i = 0; i < faces.size(); ++i) puzzle.pieces[i].face = faces[i];
    return Play(puzzle, dice).won;
}

}  // namespace

Puzzle Puzzle::Of(const LevelStage& stage) {
    Puzzle puzzle;
    puzzle.pieces.resize(stage.TileCount());
    std::vector<GridPoint> places;
    for (auto layer = stage.grid.rbegin(); layer != stage.grid.rend(); ++layer) {
        // Fixed before the layer's own tiles join, so that tiles of one layer never cover each
        // other.
        const int higher = int(places.size());
        for (GridPoint place : layer->tilesPosition) {
            for (int upper = 0; upper < higher; ++upper) {
                const GridPoint over = places[upper];
                if (Overlap(place, over)) puzzle.Cover(int(places.size()), upper, {over.x - place.x, over.y - place.y});
            }
            places.push_back(place);
        }
    }
    int back = int(places.size());
    for (const TilePack& pack : stage.tilePacks) {
        // A pack's last tile lies on top. For 4 tiles from index 40 on, 42, 41 and 40 are covered
        // in that order, so each inherits a complete `above`.
        for (int i = back + pack.numbers - 2; i >= back; --i) puzzle.Cover(i, i + 1);
        back += pack.numbers;
    }
    return puzzle;
}

void Puzzle::Cover(int lower, int upper, GridPoint shift) {
    Piece& piece = pieces[lower];
    piece.above |= pieces[upper].above;
    piece.above.set(upper);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const GridPoint corner{quarter % 2 ? 1 : -1, quarter / 2 ? 1 : -1};
        if (Overlap(corner, shift)) piece.quarter[quarter].set(upper);
    }
}

Attempt Play(const Puzzle& puzzle, Random& dice) {
    return Player(puzzle, dice).Play();
}

double WinRate(const LevelSO& level, int deals, Random& dice) {
    Puzzle opening = Puzzle::Of(level.stageOne);
    Puzzle last = Puzzle::Of(level.LastStage());
    int wins = 0;
    for (int deal = 0; deal < deals; ++deal) {
        // A lost first stage loses the deal, and the last stage is then not dealt. `deals` must be
        // above zero for the share to be a number.
        if (level.HasSecondStage() && !WinsDeal(opening, level.stageOne, 0, dice)) continue;
        wins += WinsDeal(last, level.LastStage(), level.DrawGoldenTriples(dice), dice);
    }
    return double(wins) / deals;
}

}  // namespace nelka::bot
