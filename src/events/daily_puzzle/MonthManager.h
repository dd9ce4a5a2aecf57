#pragma once

#include "events/daily_puzzle/DailyPazzleManager.h"

namespace nelka {

/// A month as the calendar lays it out: whole weeks from Saturday, each cell with its day and that day's state.
class MonthManager {
public:
    static constexpr int daysInWeek = 7;

    struct Cell {
        int day = 0;  ///< 0 for a blank.
        DayState state = DayState::None;
    };

    /// Also counts the month's wins anew and stores the count.
    explicit MonthManager(PersianMonth month);

    /// The day of each cell in reading order.
    std::vector<int> FillArrayeForCurrantMonth() const;
    std::vector<Cell> Cells() const;

    int GetWinCountInThisMonth() const;
    bool IsThisMonthCompleted() const { return GetWinCountInThisMonth() == month.Days(); }

private:
    /// The column of day 1: Saturday is 1 and Friday 7.
    int GetCustomDayOfWeek() const;
    void SetWinCountInThisMonth() const;

    const PersianMonth month;
};

}  // namespace nelka
