#pragma once

#include "core/IService.h"
#include "core/content/Banner.h"
#include "events/daily_puzzle/DailyPuzzleData.h"
#include "events/daily_puzzle/PersianMonth.h"

namespace nelka {

/// None is a blank cell of the calendar, and LastDayInLastMonths the day that it selects by itself.
enum class DayState { None, Today, BeforeToday, AfterToday, LastDayInLastMonths, WinThisDayGame };

/// The daily puzzle: a level against the clock for each day of the Persian calendar. Keeps which days are won, and
/// reminds the player of the month's start, middle and end. "Today" is the device's date.
class DailyPazzleManager : public IService {
public:
    static constexpr int unlockAtLevel = 65;

    DailyPazzleManager();

    /// The text that stands for a day in the store.
    static QString DateKey(QDate date);

    static void SetWinStateForEachDay(QDate date);
    static DayState GetWinStateForEachDay(QDate date);
    /// None for day 0. A day after today is never shown as won.
    static DayState GetDayState(int dayNumber, PersianMonth month);
    /// The latest day that is neither won nor in the future, or 0.
    static int GetLastPlayableDay(PersianMonth month);

    const LevelListDailyPuzzleData levelListDailyPuzzleData = LevelListDailyPuzzleData::Load();
    const DailyPuzzleData dailyPuzzleData = DailyPuzzleData::Load();
    Banner banner{"DailyPuzzleBanner.png", {999, 531}};
};

}  // namespace nelka
