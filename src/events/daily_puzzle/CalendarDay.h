#pragma once

#include "engine/Behaviour.h"
#include "events/daily_puzzle/MonthManager.h"

namespace nelka {

/// One cell of the calendar. A won day blooms; a future one is grey.
class CalendarDay : public Behaviour {
public:
    /// Makes the cell of a day of the month under `row`.
    static CalendarDay& Make(const Node& row, MonthManager::Cell cell, std::function<void(int day)> dayPicker);

    CalendarDay(int day, std::function<void(int day)> dayPicker);

    /// Wears the selection mark if it is that day.
    void ShowSelection(int selectedDay) { node.Set("chosen", dayDate == selectedDay); }

private:
    const int dayDate;
};

}  // namespace nelka
