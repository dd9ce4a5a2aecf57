/*
 * Draws the page of wins that holds the current streak, leaving the newest flame unlit until Fill
 * lights it. The streak is read with this win already counted, so SetUp must run after the win is
 * settled.
 */
#include "events/win_streak/WinStreakProgressBarManager.h"

#include "core/audio/AudioManager.h"
#include "events/win_streak/WinStreakManager.h"

namespace nelka {

WinStreakStrip PlaceWinStreakStrip(const Node& section) {
    WinStreakProgressBarManager& bar = Attach<WinStreakProgressBarManager>(section);
    return {.showBefore = [&bar] { bar.SetUp(); },
            .lightFlame =
                [&bar] {
                    // False until SetUp has shown the strip. Fill is not awaited, so true means
                    // the animation has begun.
                    if (!bar.node.IsActiveSelf()) return false;
                    bar.Fill();
                    return true;
                }};
}

void WinStreakProgressBarManager::SetUp() {
    const int streak = WinStreak().GetCurrentStreak();
    const int record = WinStreak().GetMaxStreak();
    const int pageSize = int(progressBars.size());
    // With six cells, a streak of 8 gives 7 / 6 * 6 = 6, so the page shows 7 to 12, while a streak
    // of 6 stays on 1 to 6.
    const int pageStart = (streak - 1) / pageSize * pageSize;
    Child<RtlLabel>("maxScoreText").SetText(QString("بیشترین رکورد : %1").arg(record));
    Child<Label>("rewardCounter1").SetNumber(WinStreak().CoinsAt(pageStart + WinStreakManager::winsPerReward));
    Child<Label>("rewardCounter2").SetNumber(WinStreak().CoinsAt(pageStart + pageSize));
    for (int number = pageStart; const Node& cell : progressBars) {
        As<Label>(cell).SetNumber(++number);
        cell.Set("lit", number < streak ? 1 : 0);
        cell.Set("isBest", number == record);
        if (number == streak) newest = cell;
    }
    SetActive(true);
}

Task WinStreakProgressBarManager::Fill() {
    // With a streak of 0 no cell matched in SetUp, so there is nothing to light.
    if (!newest) co_return;
    co_await Seconds(0.5);
    co_await PropertyTo(newest, "lit", 1, 0.6).SetEase(Ease::Linear);
    AudioManager::Play("POP");
    Punch(newest, 0.35);
}

}  // namespace nelka
