/*
 * Makes a playable day's cell and passes its taps on to the calendar.
 */
#include "events/daily_puzzle/CalendarDay.h"

#include "core/audio/TapButton.h"

namespace nelka {

CalendarDay& CalendarDay::Make(const Node& row, int day, int selectedDay, std::function<void(int day)> dayPicker) {
    const bool chosen = day == selectedDay;
    // The node and the constructor get the same `chosen`, so the field matches the face from the
    // start and ShowSelection can skip cells that don't change.
    return InstantiateInState<CalendarDay>({{"day", day}, {"chosen", chosen}}, row, day, chosen, std::move(dayPicker));
}

CalendarDay::CalendarDay(int day, bool chosen, std::function<void(int day)> dayPicker) : dayDate(day), chosen(chosen) {
    node.SetName(QString("day%1").arg(dayDate));
    Self<TapButton>().OnClick(*this, [this, dayPicker = std::move(dayPicker)] { dayPicker(dayDate); });
}

}  // namespace nelka
