#pragma once

#include <QString>
#include <vector>

#include "play/level/Difficulty.h"

namespace nelka::maker {

constexpr int levelCount = 300;

/// A range of the bot's win rate.
struct Band {
    double low = 0;
    double high = 1;

    bool Holds(double rate) const { return rate >= low && rate <= high; }
};

/// What a level is meant to be, before anything is laid out.
struct Plan {
    Difficulty difficulty = Difficulty::EASY;
    Band aim;  ///< Well inside the promised band, so that a fresh sample of deals keeps the promise.
    int tiles = 0;
    int maxFaces = 0;
    int goldenTriples = 0;
    bool packs = false;
    bool twoStages = false;
};

Plan PlanFor(int number);

/// The win rates that a level of this number and difficulty promises.
Band PromisedBand(int number, Difficulty difficulty);

/// A level's measured place on the curve.
struct Measure {
    Difficulty difficulty = Difficulty::EASY;
    double winRate = 0;
    int tiles = 0;
};

/// The curve as an SVG picture.
QString DrawCurve(const std::vector<Measure>& levels);

}  // namespace nelka::maker
