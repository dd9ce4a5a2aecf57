#pragma once

#include "level_maker/Stacking.h"

namespace nelka::maker {

/// The text of level `number` (from 1): its silhouette stacked and its faces tuned until the bot wins as often as
/// the curve asks. The same number and shapes always give the same level.
QString MakeLevel(int number, const std::vector<Shape>& shapes);

/// The text of the daily puzzles' layout on `shapes[index]`: one stage, no golden tiles, and kind enough for a clock.
QString MakeDailyLayout(int index, const std::vector<Shape>& shapes);

}  // namespace nelka::maker
