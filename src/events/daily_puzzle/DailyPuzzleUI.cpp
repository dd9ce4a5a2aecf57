#include "events/daily_puzzle/DailyPuzzleUI.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/switches/ServiceManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TrustedCountdown.h"
#include "engine/Persian.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "events/daily_puzzle/Panel_DailyPuzzle.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

DailyPuzzleUI::DailyPuzzleUI() {
    SetActive(false);
    const int levelIndex = SaveAndLoadData::LevelIndex();
    if (levelIndex < DailyPazzleManager::unlockAtLevel) return;
    if (!ServiceManager::IsLiveOpsActive(HomeScreenLiveOps::DailyPuzzle, levelIndex)) return;
    Self<TapButton>().OnClick(*this, [] { OpenOverlay<Panel_DailyPuzzle>(); });
    ShowUntilTheMonthEnds();
}

Task DailyPuzzleUI::ShowUntilTheMonthEnds() {
    co_await WaitForTrustedTime(*this);
    const QDate today = ServiceLocator::Find<TimeManager>().TryGetTime()->toLocalTime().date();
    const TrustedCountdown countdown{
        .end = [finish = PersianMonth::Of(today).Next().Day(1).startOfDay()] { return finish; },
        .onTick = [this](qint64 seconds) { timerText.SetText(CountdownText(seconds)); },
    };
    SetActive(true);
    co_await CountDown(*this, countdown);
    SetActive(false);
}

}  // namespace nelka
