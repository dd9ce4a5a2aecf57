#pragma once

#include "engine/Record.h"

namespace nelka {

class Random;

enum class DifficultyStates {
    VeryEasy,
    Easy,
    Normal,
    NormalPlus,
    Hard,
    VeryHard,
    Nightmare,
    NightmarePlus,
    Madness,
    Ultimate
};
NELKA_ENUM(DifficultyStates, VeryEasy, Easy, Normal, NormalPlus, Hard, VeryHard, Nightmare, NightmarePlus, Madness,
           Ultimate)

/// What makes a veteran's levels harder (curses) or easier (blessings), each graded from 0 to 3.
struct DifficultyGrades {
    int bubbleCurseLevel = 0;       ///< A long bubble streak.
    int progressionCurseLevel = 0;  ///< Many levels won in this run.
    int attemptBlessLevel = 0;      ///< Many losses on one level.
    int sessionBlessLevel = 0;      ///< Many hours on one level.
    bool isOnHellfireV3 = false;    ///< Very many wins today.

    DifficultyStates State() const;
};

/// The faces that a state adds to a level. The states between two counts alternate by the level's index.
int ExtraFacesOf(DifficultyStates state, int levelIndex, Random& random);

}  // namespace nelka
