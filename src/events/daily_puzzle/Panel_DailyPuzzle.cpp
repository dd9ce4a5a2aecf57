/*
 * Builds the daily puzzle screen for the current Persian month and connects its buttons and its
 * closing event. The calendar and the chest bar are given the same month, so they start in step.
 * OpenAt opens the screen in the usual way and then sends the wanted date through the event
 * broker.
 */
#include "events/daily_puzzle/Panel_DailyPuzzle.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/time/TrustedCountdown.h"
#include "engine/Time.h"
#include "events/daily_puzzle/CalendarManager.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "events/daily_puzzle/MonthChestBar.h"
#include "events/daily_puzzle/Popup_CalendarFlow.h"
#include "services/analytics/BIManager.h"

namespace nelka {

Panel_DailyPuzzle::Panel_DailyPuzzle() {
    // Without trusted time the device's clock decides the month, so the panel can still open.
    const QDateTime now = TrustedNow().value_or(DeviceClock::Now());
    const PersianMonth month = PersianMonth::Of(DeviceClock::InZone(now).date());
    Child<CalendarManager>("calendar", month);
    Child<MonthChestBar>("chestBar", *this, month);

    const Banner& banner = ServiceLocator::Find<DailyPazzleManager>().banner;
    // Checked once: a banner that becomes ready later appears when the panel is next built.
    if (banner.IsReady()) Child<Image>("banner").SetPicture(banner.Picture());

    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
    Child<TapButton>("infoButton").OnClick(*this, [] { OpenOverlayOnTop<Popup_CalendarFlow>(); });
    EventBroker::OnCloseDailyPuzzle.Add(*this, [this] { Close(); });
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("DailyPuzzle", "Open");
}

void Panel_DailyPuzzle::OpenAt(const QDateTime& date) {
    // The constructor takes no date and starts at the current month, so the date follows once the
    // panel exists.
    OpenOverlay<Panel_DailyPuzzle>();
    EventBroker::CallOnRefreshCalendar(date);
}

}  // namespace nelka
