/*
 * Builds levels by trial: it drafts a stage, lets the bot measure it and keeps the first draft
 * whose win rate suits the plan. A draft loses faces one by one until a rough sample nears the
 * aim, and a careful sample then decides unless it is clearly too easy. One random stream, seeded
 * from the level's number, serves stacking, dealing and measuring, so an added or reordered draw
 * can change the levels that come out.
 */
#include "level_maker/Maker.h"

#include <algorithm>
#include <span>

#include "level_maker/Curve.h"
#include "play/level/Dealing.h"
#include "play/level/LevelText.h"

namespace nelka::maker {
namespace {

constexpr int tallestWithPacks = 7;
constexpr int widestWhenHard = 36;  // a narrow, deep heap is hard without being long
constexpr int roughDeals = 50;
// Fifty deals at a true rate of 0.5 scatter by about 0.07, so rough results get this much slack at
// either end of the aim.
constexpr double roughError = 0.06;
constexpr int mostTiles = 168;
constexpr int carefulDeals = 500;
constexpr int firstDailySeed = 1000;

/// Gives each level the silhouette that has waited longest among those that suit it, so none returns soon.
const Shape& ShapeFor(int number, const std::vector<Shape>& shapes) {
    std::vector<const Shape*> queue;
    for (const Shape& shape : shapes) queue.push_back(&shape);
    // Replaying the choices from level 1 needs no stored state, but a change to an early level's
    // plan or to the shape list can shift later choices.
    for (int level = 1; level <= number; ++level) {
        const Plan plan = PlanFor(level);
        const auto suited = std::ranges::find_if(queue, [&](const Shape* shape) {
            const int tiles = int(shape->layer.tilesPosition.size());
            if (level == 1) return shape->IsSmall() && tiles % 3 == 0;
            if (plan.packs && shape->Rows() > tallestWithPacks) return false;
            if (plan.difficulty != Difficulty::EASY && (tiles > widestWhenHard || !shape->IsSolid())) return false;
            // From level 4 on the base layer takes at most three quarters of the planned tiles,
            // such as 45 of 60, which leaves some to stack.
            return shape->IsSmall() == (level <= 3) && (level <= 3 || tiles * 4 <= plan.tiles * 3);
        });
        if (suited == queue.end()) throw std::runtime_error("no shape suits level " + std::to_string(level));
        std::rotate(suited, suited + 1, queue.end());
    }
    return *queue.back();
}

const Shape& OpeningShapeFor(int number, const std::vector<Shape>& shapes) {
    std::vector<const Shape*> small;
    for (const Shape& shape : shapes) {
        if (shape.IsSmall()) small.push_back(&shape);
    }
    // Every draft comes through here, so at least one small shape must exist. Before the wrap,
    // levels 18, 27 and 36 take indexes 4, 6 and 8.
    return *small[(2 * number / 9 + number / 54) % small.size()];
}

LevelStage StackTriples(const Shape& shape, int tiles, bool withPacks, Random& dice) {
    for (int tries = 0;; ++tries) {
        // The target grows by one after each 20 misses: 60 for the first 20 tries, then 61.
        LevelStage stage = Stack(shape, tiles + tries / 20, withPacks, dice);
        if (stage.TileCount() % 3 == 0) return stage;
    }
}

/// Writes a deal into the stage for good. The guide of level 1 points at its first three tiles, so they match.
void FixFaces(LevelStage& stage, int number, Random& dice) {
    const int friendly[] = {0, 2, 11, 12, 9, 7, 10, 13, 5, 1};
    std::vector<int> chosen;
    for (int i = 0; i < stage.typeNumbersToShow; ++i) chosen.push_back(friendly[(2 * (number - 1) + i) % 10]);
    std::vector<int> faces = DealTriples(chosen, stage.TileCount());
    std::span shuffled = std::span(faces).subspan(number == 1 ? 3 : 0);
    dice.Shuffle(shuffled);

    auto next = faces.begin();
    for (auto layer = stage.grid.rbegin(); layer != stage.grid.rend(); ++layer) {
        layer->tileTypes.assign(next, next + layer->tilesPosition.size());
        next += layer->tilesPosition.size();
    }
}

/// Sets the face count that comes nearest to the aim (more faces make a stage harder) and tells the rough win rate.
double TuneFaces(LevelSO& level, const Plan& plan, Random& dice) {
    int& faces = level.LastStage().typeNumbersToShow;
    // Each face needs a triple of its own beside the golden ones: 60 tiles with up to 2 golden
    // triples leave room for 18 faces.
    faces = std::min(plan.maxFaces, level.LastStage().TileCount() / 3 - level.goldenTileMaxAmount);
    for (;; --faces) {
        const double rate = bot::WinRate(level, roughDeals, dice);
        if (rate >= plan.aim.low - roughError || faces == 2) return rate;
    }
}

LevelSO Draft(int number, const Plan& plan, const Shape& shape, const Shape& opening, Random& dice) {
    LevelSO level;
    level.difficulty = plan.difficulty;
    level.goldenTileMinAmount = plan.goldenTriples;
    level.goldenTileMaxAmount = plan.goldenTriples + (plan.goldenTriples > 0 && number > 30);
    level.stageOne = StackTriples(shape, plan.tiles, plan.packs, dice);
    level.stageOne.typeNumbersToShow = plan.maxFaces;
    if (plan.twoStages) {
        level.stageTwo = std::exchange(level.stageOne, StackTriples(opening, 27 + number / 25, false, dice));
        level.stageOne.typeNumbersToShow = 4 + number / 120;
    }
    if (number <= LevelSO::fixedLevelCount) FixFaces(level.stageOne, number, dice);
    return level;
}

LevelSO DraftUntilItMeets(int number, Plan plan, const Shape& shape, const std::vector<Shape>& shapes) {
    Random dice(number);
    for (int draft = 0; draft < 2000; ++draft) {
        LevelSO level = Draft(number, plan, shape, OpeningShapeFor(number, shapes), dice);
        double rate = TuneFaces(level, plan, dice);
        // A draft that is clearly too easy skips the 500 deals and is judged by its rough rate.
        if (rate <= plan.aim.high + roughError) rate = bot::WinRate(level, carefulDeals, dice);

        // An easy level may stay easier than planned; a hard one grows slowly until it is hard enough.
        const bool tooEasy = rate > plan.aim.high && level.LastStage().typeNumbersToShow == plan.maxFaces;
        if (plan.aim.Holds(rate) || (tooEasy && plan.difficulty == Difficulty::EASY && draft >= 2)) {
            return level;
        }
        // Only drafts 15, 31, 47 and so on can add a tile, so one size gets many tries before the
        // level grows longer.
        if (tooEasy && plan.difficulty != Difficulty::EASY)
            plan.tiles = std::min(plan.tiles + (draft % 16 == 15), mostTiles);
    }
    throw std::runtime_error("no draft of level " + std::to_string(number) + " meets the curve");
}

}  // namespace

QString MakeLevel(int number, const std::vector<Shape>& shapes) {
    const Shape& shape = ShapeFor(number, shapes);
    const LevelSO level = DraftUntilItMeets(number, PlanFor(number), shape, shapes);
    return QString("; Level %1: %2\n").arg(number).arg(shape.name) + LevelText::Write(level);
}

QString MakeDailyLayout(int index, const std::vector<Shape>& shapes) {
    const Shape& shape = shapes[index];
    // Index 7 asks for 78 tiles, but a base layer of 60 raises that to 90, so about half a layer's
    // worth is always left to stack.
    const int tiles = std::max(66 + 6 * (index % 5), int(shape.layer.tilesPosition.size()) * 3 / 2);
    const bool packs = index % 4 == 0 && shape.Rows() <= tallestWithPacks;
    const Plan plan{.aim = {0.78, 0.88}, .tiles = tiles, .maxFaces = 14, .packs = packs};
    return LevelText::Write(DraftUntilItMeets(firstDailySeed + index, plan, shape, shapes));
}

}  // namespace nelka::maker
