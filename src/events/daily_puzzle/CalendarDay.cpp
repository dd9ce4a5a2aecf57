#include "events/daily_puzzle/CalendarDay.h"

#include "core/audio/TapButton.h"

namespace nelka {

CalendarDay& CalendarDay::Make(const Node& row, MonthManager::Cell cell, int selectedDay,
                               std::function<void(int day)> dayPicker) {
    using enum DayState;
    // Made in its state, the cell makes the face of that state alone.
    const bool chosen = cell.day == selectedDay;
    const QVariantMap state{
        {"day", cell.day},
        {"won", cell.state == WinThisDayGame},
        {"interactable", cell.state != None && cell.state != WinThisDayGame && cell.state != AfterToday},
        {"chosen", chosen},
    };
    return InstantiateInState<CalendarDay>(state, row, cell.day, chosen, std::move(dayPicker));
}

CalendarDay::CalendarDay(int day, bool chosen, std::function<void(int day)> dayPicker) : dayDate(day), chosen(chosen) {
    node.SetName(QString("day%1").arg(dayDate));
    Self<TapButton>().OnClick(*this, [this, dayPicker = std::move(dayPicker)] { dayPicker(dayDate); });
}

}  // namespace nelka
