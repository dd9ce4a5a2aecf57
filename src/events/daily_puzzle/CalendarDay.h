#pragma once

#include "engine/Behaviour.h"
#include "events/daily_puzzle/MonthManager.h"

namespace nelka {

/// One cell of the calendar. A won day blooms; a future one is grey.
class CalendarDay : public Behaviour {
public:
    explicit CalendarDay(std::function<void(int day)> dayPicker);

    void Setup(MonthManager::Cell cell);
    /// Wears the selection mark if it is that day.
    void ShowSelection(int selectedDay) { node.Set("chosen", dayDate != 0 && dayDate == selectedDay); }

private:
    int dayDate = 0;
};

}  // namespace nelka
