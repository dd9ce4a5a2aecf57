/*
 * Counts wins in a row within a limited event on top of the running streak kept by StatManager.
 * The event's own count is that streak minus startNumber, so a new event starts from 0 without
 * breaking the long streak. SettleWin renews an ended event, adds the win and parks any coins
 * earned.
 */
#include "events/win_streak/WinStreakManager.h"

#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/startup/GameInitializer.h"
#include "core/time/SetAhead.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "events/common/EventGate.h"
#include "platform/store/DeviceStore.h"
#include "play/flow/LevelStats.h"
#include "server/save/SaveAndLoadData.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {
namespace {

using SaveAndLoadData::LevelIndex;

const QString winStreakFinishDateKey = "WIN-STREAK-FINISH-DATE-KEY";
constexpr WinStreakStats wins = WinStreakStats::WinsForWinStreak;

StatManager& Stats() {
    return ServiceLocator::Find<StatManager>();
}

}  // namespace

void WinStreakData::Check() const {
    // The empty test comes first because min needs an element. CoinsAt relies on there being one
    // too.
    Require(!winStreakCoin.empty() && std::ranges::min(winStreakCoin) > 0, "_winStreakCoin",
            "needs amounts, all above 0");
}

WinStreakManager& WinStreak() {
    return ServiceLocator::Find<WinStreakManager>();
}

WinStreakManager::WinStreakManager() : WinStreakManager(LoadContent<WinStreakData>("win_streak.json")) {}

WinStreakManager::WinStreakManager(WinStreakData data) : data(std::move(data)) {
    if (LevelIndex() >= unlockAtLevel) RenewIfEnded();
}

bool WinStreakManager::IsAvailable() {
    return IsEventOpen(HomeScreenLiveOps::WinStreak, unlockAtLevel);
}

int WinStreakManager::GetCurrentStreak() {
    const int streak = Stats().GetStreak(wins);
    // If the streak restarted elsewhere, say at 0 with a start of 5, the start drops to 0 and the
    // result is 0, not -5.
    if (streak < startNumber.Get()) startNumber.Set(streak);
    return streak - startNumber.Get();
}

int WinStreakManager::GetMaxStreak() const {
    return Stats().GetStreakRecord(wins);
}

int WinStreakManager::CoinsAt(int streak) const {
    // Wins 1 to 3 give index 0 and 4 to 6 give 1; a streak of 0 also gives 0. With two amounts,
    // win 10 is held at index 1.
    return data.winStreakCoin[std::clamp((streak - 1) / winsPerReward, 0, int(data.winStreakCoin.size()) - 1)];
}

QDateTime WinStreakManager::GetFinishDate() const {
    return DeviceStore::Load(winStreakFinishDateKey, QDateTime());
}

void WinStreakManager::SetUpNewStreakEvent(const QDateTime& now) {
    DeviceStore::Save(winStreakFinishDateKey, now.addDays(streakEventDays));
    ServiceLocator::Find<NotificationManager>().RegisterWinStreakLastDayNotification();
    startNumber.Set(Stats().GetStreak(wins));
    mustGetNotified.Set(true);
}

void WinStreakManager::RenewIfEnded() {
    const QDateTime finish = GetFinishDate();
    // A date never stored is invalid and sorts before now, so the first event starts here too. An
    // end further ahead than a whole event lasts, as after the clock is set back, also starts
    // anew.
    if (finish < DeviceClock::Now() || LiesTooFarAhead(finish, streakEventDays * 86400LL)) {
        SetUpNewStreakEvent(DeviceClock::Now());
    }
}

void WinStreakManager::SettleWin() {
    // Must precede AddStat: with a streak of 4 the new event starts at 4 and this win makes 1. The
    // other way round, the win would vanish into the start number.
    RenewIfEnded();
    Stats().AddStat(wins, 1);
    const int streak = GetCurrentStreak();
    // 0 is divisible by 3 as well, hence the first test. Win 6 pays the second amount.
    if (streak > 0 && streak % winsPerReward == 0)
        GameInitializer::Instance().earnedWinStreakCoins.Add(CoinsAt(streak));
}

void WinStreakManager::RestartStreak() {
    Stats().StartStreak(wins);
    startNumber.Set(0);
}

}  // namespace nelka
