#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace nelka {

/// A cell of the calendar for a day that can be played: a button that picks the day. The others are only faces.
class CalendarDay : public Behaviour {
public:
    /// Makes it under `row`, wearing the selection mark if it is the selected day.
    static CalendarDay& Make(const Node& row, int day, int selectedDay, std::function<void(int day)> dayPicker);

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
