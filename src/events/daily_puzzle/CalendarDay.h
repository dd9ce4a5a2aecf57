#pragma once

#include "engine/Behaviour.h"
#include "events/daily_puzzle/MonthManager.h"

namespace nelka {

/// One cell of the calendar. A won day blooms; a future one is grey.
class CalendarDay : public Behaviour {
public:
    /// Makes the cell of a day of the month under `row`, wearing the selection mark if it is the selected day.
    static CalendarDay& Make(const Node& row, MonthManager::Cell cell, int selectedDay,
                             std::function<void(int day)> dayPicker);

    CalendarDay(int day, bool chosen, std::function<void(int day)> dayPicker);

    /// Wears the selection mark if it is that day. Only a cell that changes its face is touched.
    void ShowSelection(int selectedDay) {
        if (std::exchange(chosen, dayDate == selectedDay) != chosen) node.Set("chosen", chosen);
    }

private:
    const int dayDate;
    bool chosen;
};

}  // namespace nelka
