/*
 * Condenses the grades into one state and looks up how many faces that state adds, with separate
 * columns for odd and even level indexes.
 */
#include "play/segments/DifficultyGrades.h"

#include <algorithm>

#include "engine/Random.h"

namespace nelka {

DifficultyStates DifficultyGrades::State() const {
    using enum DifficultyStates;
    constexpr std::array floorOfAttemptBless{VeryEasy, Normal, Easy, VeryEasy};
    constexpr std::array capOfSessionBless{Ultimate, NormalPlus, Normal, Easy};

    // Curses of 3 and 2 give 2 + 5 = 7; an attempt grade of 1 makes it 6, a session grade of 2
    // caps it at Normal, and hellfire lifts it to NormalPlus.
    int state = int(Normal) + bubbleCurseLevel + progressionCurseLevel;
    state = std::max(state - attemptBlessLevel, int(floorOfAttemptBless[attemptBlessLevel]));
    state = std::min(state, int(capOfSessionBless[sessionBlessLevel]));
    return DifficultyStates(std::min(state + isOnHellfireV3, int(Ultimate)));
}

int ExtraFacesOf(DifficultyStates state, int levelIndex, Random& random) {
    struct Faces {
        int odd, evenLeast, evenMost;
    };
    constexpr Faces table[]{{-1, -1, -1}, {0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {2, 1, 2},
                            {2, 2, 2},    {3, 2, 2}, {3, 2, 3}, {3, 3, 3}, {3, 4, 4}};
    const Faces& faces = table[int(state)];
    return levelIndex % 2 == 1 ? faces.odd : random.Range(faces.evenLeast, faces.evenMost + 1);
}

}  // namespace nelka
