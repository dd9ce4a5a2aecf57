/*
 * Runs the daily puzzle's calendar. Refresh shows a month and picks its last playable day,
 * DayPicker sets the day that the play button acts on, and the button leads to the start popup
 * directly or by way of an ad. The ad's outcome comes back through EventBroker and applies to the
 * day selected at that time.
 */
#include "events/daily_puzzle/CalendarManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_TimedMessage.h"
#include "economy/energy/EnergyManager.h"
#include "economy/energy/Popup_Energy.h"
#include "engine/Persian.h"
#include "engine/Time.h"
#include "events/daily_puzzle/CalendarDay.h"
#include "play/start/PopUp_BubbleStartDailypuzzle.h"
#include "services/ads/AdManager.h"

namespace nelka {

using Extention::ToFixFarsi;

namespace {

/// The template of a day that cannot be played, which is only a face, or none.
QString ShutDayTemplate(DayState state) {
    // Won and future days have a face of their own; any other state gives an empty name, which
    // MakeCells takes as playable.
    if (state == DayState::WinThisDayGame) return "CalendarWonDay";
    if (state == DayState::AfterToday) return "CalendarFutureDay";
    return {};
}

}  // namespace

CalendarManager::CalendarManager(PersianMonth month) {
    ListenToTheAd();
    As<TapButton>(PlayButton).OnClick(*this, [this] { StartLevelOrWathchAd(); });
    Child<TapButton>("previousMonthButton").OnClick(*this, [this] { Refresh(shownMonth.Previous()); });
    Child<TapButton>("nextMonthButton").OnClick(*this, [this] { Refresh(shownMonth.Next()); });
    EventBroker::OnRefreshCalendar.Add(*this,
                                       [this](const QDateTime& date) { Refresh(PersianMonth::Of(date.date())); });
    Refresh(month);
}

/// A month's cells are made anew for each month shown, each as it stays but for the days that can be played.
void CalendarManager::MakeCells(const std::vector<MonthManager::Cell>& cells, int selectedDay) {
    // The list holds plain pointers to cells that are destroyed with their rows, so both are
    // emptied together.
    daysManagerList.clear();
    for (const Node& row : weekRows) row.DestroyChildren();
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells run on week by week: with seven days to a week, cells 0 to 6 fall in the first row
        // and cell 7 starts the second. `at` throws if the month needs more rows than the template
        // has.
        const Node& row = weekRows.at(i / MonthManager::daysInWeek);
        const MonthManager::Cell cell = cells[i];
        // Day 0 marks a place in the week that belongs to no day of this month.
        if (cell.day == 0) {
            Node::Instantiate("CalendarBlank", row);
        } else if (const QString face = ShutDayTemplate(cell.state); !face.isEmpty()) {
            Node::Instantiate(face, row, {{"day", cell.day}});
        } else {
            daysManagerList.push_back(
                &CalendarDay::Make(row, cell.day, selectedDay, [this](int day) { DayPicker(day); }));
        }
    }
}

void CalendarManager::ListenToTheAd() {
    EventBroker::OnDailyPuzzleAdEnd.Add(*this, [this] { return DailyPuzzleAdEnd(); });
    EventBroker::OnDailyPuzzleAdCancle.Add(*this, [this] { ShowMark(PlayMark::Ad); });
    EventBroker::AdWasntLoaded.Add(*this, [this] {
        OpenOverlayOnTop<Popup_TimedMessage>().Setup("مشکل اتصال به اینترنت", 2);
        ShowMark(PlayMark::Ad);
    });
}

void CalendarManager::Refresh(PersianMonth month) {
    shownMonth = month;
    monthText.SetText(ToFixFarsi(QString("%1 %2").arg(month.Name()).arg(month.year)));

    const MonthManager monthManager(month);
    const std::vector<MonthManager::Cell> cells = monthManager.Cells();
    node.Set("weeks", int(cells.size()) / MonthManager::daysInWeek);
    const int lastPlayable = DailyPazzleManager::GetLastPlayableDay(month);
    // The cells are made with the selection already in place, so the DayPicker call below only has
    // to set the date, the button's text and its mark.
    MakeCells(cells, lastPlayable);

    CompeletetText.SetText(ToFixFarsi("کامل شد") + ToFixFarsi(month.Name() + ' '));
    CompeletetText.SetActive(monthManager.IsThisMonthCompleted());
    // A month without a playable day gets no play button, and no day is picked in it.
    PlayButton.SetActive(lastPlayable > 0);
    if (lastPlayable > 0) DayPicker(lastPlayable);
}

void CalendarManager::DayPicker(int day) {
    for (CalendarDay* cell : daysManagerList) cell->ShowSelection(day);
    // The date must be set before the lines below, which take the button's text and its ad mark
    // from it.
    gorguanDayDate = shownMonth.Day(day);
    playButtonText.SetText(ToFixFarsi(PuzzleDateText(gorguanDayDate)));
    ShowMark(openedDays.PlayButtonState(gorguanDayDate) == PlayOrAd::Ad ? PlayMark::Ad : PlayMark::None);
}

// Each call sets both images, so the ad mark and the loading mark never show together.
void CalendarManager::ShowMark(PlayMark mark) {
    playImage.SetActive(mark == PlayMark::Ad);
    LoadingImage.SetActive(mark == PlayMark::Loading);
}

void CalendarManager::StartLevelOrWathchAd() {
    // The state is asked for again at the tap, not read off the mark on the button.
    const PlayOrAd state = openedDays.PlayButtonState(gorguanDayDate);
    if (state == PlayOrAd::Play) OpenStartPopup();
    if (state != PlayOrAd::Ad) return;
    // The loading mark stays until the ad ends, is cancelled or fails to load; each of those
    // handlers sets the mark anew.
    ShowMark(PlayMark::Loading);
    ServiceLocator::Find<AdManager>().ShowAd(AdType::DailyPuzzle);
}

QDateTime CalendarManager::DailyPuzzleAdEnd() {
    // An ad asked for by an earlier calendar can end over one that has no day to select.
    if (!gorguanDayDate.isValid()) return {};
    // The day is opened before OpenStartPopup checks the energy, so a player who cannot play right
    // now has still had the day opened by the ad.
    openedDays.Open(gorguanDayDate);
    ShowMark(PlayMark::None);
    OpenStartPopup();
    return gorguanDayDate.startOfDay(DeviceClock::Zone());
}

void CalendarManager::OpenStartPopup() const {
    if (!ServiceLocator::Find<EnergyManager>().CanPlay()) return OpenOverlayOnTop<Popup_Energy>().Setup();
    OpenOverlayOnTop<PopUp_BubbleStartDailypuzzle>().SetUp(PuzzleDateText(gorguanDayDate),
                                                           gorguanDayDate.startOfDay(DeviceClock::Zone()));
}

}  // namespace nelka
