#pragma once

#include <QString>

#include "engine/Record.h"

namespace nelka {

/// One swimmer of the fish race, a rival or the player. Positions are level indexes.
struct KoiFishOpponentData {
    int profilePictureIndex = 0;
    QString name;
    int chanceOfHourlyProgress = 0;
    int chanceOfLevelBasedProgress = 0;
    double hoursForMove = 0.3;
    int movesForLevel = 1;       ///< The longest move for one level that the player wins.
    int lastProgress = 0;        ///< Where the race panel last showed it.
    int additionalProgress = 0;  ///< The steps gained since.
    int rank = 0;                ///< From 1; never stored.
    int orderInUI = 0;           ///< A rival's lane.
    bool isPlayer = false;

    int Position() const { return lastProgress + additionalProgress; }
};
NELKA_RECORD(KoiFishOpponentData, profilePictureIndex, name, chanceOfHourlyProgress, chanceOfLevelBasedProgress,
             hoursForMove, movesForLevel, lastProgress, additionalProgress, rank, orderInUI, isPlayer)

using Racers = std::vector<KoiFishOpponentData>;

}  // namespace nelka
