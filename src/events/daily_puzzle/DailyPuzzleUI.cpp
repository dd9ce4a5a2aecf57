/*
 * Shows the home screen button while the event is open and hides it when the Persian month ends.
 * The constructor starts hidden and leaves it so if the event is closed; otherwise it wires the
 * tap and starts the countdown task.
 */
#include "events/daily_puzzle/DailyPuzzleUI.h"

#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/time/CountDown.h"
#include "core/time/TrustedCountdown.h"
#include "engine/Time.h"
#include "events/common/EventGate.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "events/daily_puzzle/Panel_DailyPuzzle.h"

namespace nelka {

DailyPuzzleUI::DailyPuzzleUI() {
    SetActive(false);
    if (!IsEventOpen(HomeScreenLiveOps::DailyPuzzle, DailyPazzleManager::unlockAtLevel)) return;
    Self<TapButton>().OnClick(*this, [] { OpenOverlay<Panel_DailyPuzzle>(); });
    ShowUntilTheMonthEnds();
}

Task DailyPuzzleUI::ShowUntilTheMonthEnds() {
    // TrustedNow() is dereferenced next, so the time must be known first.
    co_await WaitForTrustedTime(*this);
    const QDate today = DeviceClock::InZone(*TrustedNow()).date();
    // The end is worked out once, as the start of the next month's first day in the device's zone.
    const TrustedCountdown countdown{
        .end = [finish = PersianMonth::Of(today).Next().Day(1).startOfDay(DeviceClock::Zone())] { return finish; },
        .onTick = ShowTimeLeft(timerText, ShortCountdownText),
    };
    SetActive(true);
    co_await CountDown(*this, countdown);
    SetActive(false);
}

}  // namespace nelka
