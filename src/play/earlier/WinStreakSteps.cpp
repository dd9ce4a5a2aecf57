/*
 * Puts the current win streak on a bar of three wins.
 */
#include "play/earlier/WinStreakSteps.h"

#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "play/flow/LevelStats.h"

namespace nelka {

int WinStreakSteps::CurrentStreak() {
    return ServiceLocator::Find<StatManager>().GetStreak(WinStreakStats::WinsForWinStreak);
}

void WinStreakSteps::SetupWinStreakSection() {
    // A full group stays on show until the next win: a streak of 3 gives 2 / 3 = 0, so 0 wins
    // before, and 4 gives tier 1, so 3 before.
    const int tier = std::max(CurrentStreak() - 1, 0) / 3;
    node.Set("streak", CurrentStreak());
    node.Set("winsBefore", 3 * tier);
    SetActive(true);
}

}  // namespace nelka
