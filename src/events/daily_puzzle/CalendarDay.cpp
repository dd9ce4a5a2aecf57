#include "events/daily_puzzle/CalendarDay.h"

#include "core/audio/TapButton.h"

namespace nelka {

CalendarDay::CalendarDay(std::function<void(int day)> dayPicker) {
    Self<TapButton>().OnClick(*this, [this, dayPicker] { dayPicker(dayDate); });
}

void CalendarDay::Setup(MonthManager::Cell cell) {
    using enum DayState;
    dayDate = cell.day;
    node.SetName(QString("day%1").arg(dayDate));
    node.Set("day", dayDate);
    node.Set("won", cell.state == WinThisDayGame);
    node.Set("chosen", false);
    Self<Button>().SetInteractable(cell.state != None && cell.state != WinThisDayGame && cell.state != AfterToday);
}

}  // namespace nelka
