/*
 * Draws the steps of the current group of wins, and supplies the countdown shared by the screens
 * that show them.
 */
#include "events/win_streak/WinStreakSteps.h"

#include "core/time/CountDown.h"
#include "events/win_streak/WinStreakManager.h"

namespace nelka {

Label PlaceWinStreakSteps(const Node& section) {
    WinStreakSteps& steps = Attach<WinStreakSteps>(section);
    steps.SetupWinStreakSection();
    return steps.timerText;
}

void WinStreakSteps::SetupWinStreakSection() {
    constexpr int group = WinStreakManager::winsPerReward;
    const int streak = WinStreak().GetCurrentStreak();
    node.Set("streak", streak);
    // A streak of 3 gives 0 and 4 gives 3, so a completed group stays in view until the next win.
    // CoinsAt groups the same way, which keeps the reward matched to the steps.
    node.Set("winsBefore", (streak - 1) / group * group);
    Child<Label>("winStreakRewardCounter").SetNumber(WinStreak().CoinsAt(streak));
    SetActive(true);
}

Task CountStreakEventDown(Owner& owner, Label timerText) {
    // Another screen's countdown may have started the next event already.
    co_await CountDownTo(owner, timerText, WinStreak().GetFinishDate(), [] { WinStreak().RenewIfEnded(); });
}

}  // namespace nelka
