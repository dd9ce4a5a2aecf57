#pragma once

#include "engine/Behaviour.h"
#include "events/daily_puzzle/MonthManager.h"
#include "events/daily_puzzle/OpenedDays.h"
#include "events/daily_puzzle/PersianMonth.h"

namespace nelka {

class CalendarDay;

/// The calendar of the daily puzzle's panel: one month at a time, a selected day, and the button that plays that day,
/// after an ad if it is a past one.
class CalendarManager : public Behaviour {
public:
    explicit CalendarManager(PersianMonth month);

private:
    enum class PlayMark { None, Ad, Loading };

    void MakeCells(const std::vector<MonthManager::Cell>& cells, int selectedDay);
    void ListenToTheAd();
    void Refresh(PersianMonth month);
    void DayPicker(int day);
    void ShowMark(PlayMark mark);
    void StartLevelOrWathchAd();
    QDateTime DailyPuzzleAdEnd();
    void OpenStartPopup() const;

    PersianMonth shownMonth;
    QDate gorguanDayDate;  ///< The selected day.
    const OpenedDays openedDays;

    std::vector<CalendarDay*> daysManagerList;
    const std::vector<Node> weekRows = Children<Node>("weekRow");
    const Label monthText = Child<Label>("monthText");
    const Label CompeletetText = Child<Label>("CompeletetText");
    const Label playButtonText = Child<Label>("playButtonText");
    const Node PlayButton = Child<Node>("PlayButton");
    const Node playImage = Child<Node>("playImage");
    const Node LoadingImage = Child<Node>("LoadingImage");
};

}  // namespace nelka
