/*
 * Offers another try at a daily puzzle or the way home. Setup must run before a retry, since it
 * supplies the date to launch.
 */
#include "events/daily_puzzle/Popup_RetryDailyPuzzle.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/energy/EnergyManager.h"
#include "economy/energy/Popup_Energy.h"
#include "events/daily_puzzle/PersianMonth.h"
#include "play/scene/LevelLaunch.h"

namespace nelka {

Popup_RetryDailyPuzzle::Popup_RetryDailyPuzzle() {
    Child<TapButton>("retryButton").OnClick(*this, [this] { OnRetryPressed(); });
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
    Child<TapButton>("calendarButton").OnClick(*this, [this] { Close(); });
}

void Popup_RetryDailyPuzzle::Setup(const QDateTime& date) {
    gurgaonDateTime = date;
    Child<Label>("levelText").SetText(PuzzleDateText(date.date()));
}

void Popup_RetryDailyPuzzle::OnRetryPressed() {
    // This popup stays open underneath, so the player can retry after getting energy.
    if (!ServiceLocator::Find<EnergyManager>().CanPlay()) return OpenOverlayOnTop<Popup_Energy>().Setup();
    // The base Close is called on purpose: this class's own would also go home while the puzzle
    // launches.
    Popup::Close();
    LaunchDailyPuzzle(gurgaonDateTime);
}

void Popup_RetryDailyPuzzle::Close() {
    // Keeps a second tap during closing from calling GoHome again.
    if (IsClosing()) return;
    Popup::Close();
    GoHome();
}

}  // namespace nelka
