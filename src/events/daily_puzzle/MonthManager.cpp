/*
 * Lays a month out as calendar cells and stores its win count. The constructor must write the
 * count first, because IsThisMonthCompleted, and through it Cells, reads it back from the store.
 */
#include "events/daily_puzzle/MonthManager.h"

#include <numeric>

#include "platform/store/DeviceStore.h"

namespace nelka {

MonthManager::MonthManager(PersianMonth month) : month(month) {
    SetWinCountInThisMonth();
}

int MonthManager::GetCustomDayOfWeek() const {
    // Qt counts from Monday as 1, so Saturday is 6: (6 + 7 - 6) % 7 + 1 = 1, and Friday gives 7.
    // Adding a week keeps the left side of % from going negative.
    return (month.Day(1).dayOfWeek() + daysInWeek - Qt::Saturday) % daysInWeek + 1;
}

std::vector<int> MonthManager::FillArrayeForCurrantMonth() const {
    const int offset = GetCustomDayOfWeek() - 1;
    // Rounds up to whole weeks: an offset of 6 and 31 days give 43 / 7 = 6 weeks, or 42 cells.
    // Cells that iota does not reach stay 0, the blanks.
    const int weeks = (offset + month.Days() + daysInWeek - 1) / daysInWeek;
    std::vector<int> days(weeks * daysInWeek);
    std::iota(days.begin() + offset, days.begin() + offset + month.Days(), 1);
    return days;
}

std::vector<MonthManager::Cell> MonthManager::Cells() const {
    const bool isCompleted = IsThisMonthCompleted();
    const int last = DailyPazzleManager::GetLastPlayableDay(month);
    const auto stateOf = [&](int day) {
        if (day == 0) return DayState::None;
        if (isCompleted) return DayState::WinThisDayGame;
        // When no day is playable, last is 0 and matches nothing, as blanks returned above.
        return day == last ? DayState::LastDayInLastMonths : DailyPazzleManager::GetDayState(day, month);
    };
    std::vector<Cell> cells;
    for (const int day : FillArrayeForCurrantMonth()) cells.push_back({day, stateOf(day)});
    return cells;
}

int MonthManager::GetWinCountInThisMonth() const {
    return DeviceStore::Load(month.Key(), 0);
}

void MonthManager::SetWinCountInThisMonth() const {
    int wins = 0;
    for (int day = 1; day <= month.Days(); ++day) {
        wins += DailyPazzleManager::GetWinStateForEachDay(month.Day(day)) == DayState::WinThisDayGame;
    }
    DeviceStore::Save(month.Key(), wins);
}

}  // namespace nelka
