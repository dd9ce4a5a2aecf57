/*
 * Puts two buttons in front of the same panel: the home screen's own, with countdown and badge,
 * and a plain one lent to popups. Window and ladder belong to the manager; the home button asks it
 * to set up the countdown and reads the time left in each update.
 */
#include "events/lucky_bonus/LuckyBonusUI.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "engine/Loop.h"
#include "engine/Persian.h"
#include "events/lucky_bonus/LuckyBonusManager.h"
#include "events/lucky_bonus/panel/Panel_LuckyBonus.h"
#include "home/menu/MenuPort.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

// Compared with `>`, so the lent button first shows at level index 30.
constexpr int unlockAfterLevelNum = 29;

void OpenLuckyBonus_Panel() {
    OpenOverlay<Panel_LuckyBonus>().SetupPanel();
}

}  // namespace

LuckyBonusUI::LuckyBonusUI()
    : EventButton(ServiceLocator::Find<LuckyBonusManager>().mustGetNotified, "notificatinIcon"),
      manager(ServiceLocator::Find<LuckyBonusManager>()) {
    if (!LuckyBonusManager::IsAvailable()) {
        // Leaving here means that a hidden button neither listens to the manager nor starts a
        // window.
        SetActive(false);
        return;
    }
    manager.ladderReset.Add(*this, [this] { ShowBadge(); });
    // The countdown stands still while the game is suspended.
    Loop::Current().focusChanged.Add(*this, [this](bool) { manager.SetupTimer(); });
    // Comes after the subscription to `ladderReset`, because an ended window can reset the ladder
    // within this very call, and the badge must follow.
    manager.SetupTimer();
}

void LuckyBonusUI::OpenScreen() {
    OpenLuckyBonus_Panel();
}

void LuckyBonusUI::Update() {
    timer_GO.SetActive(manager.minTimer.IsActive());
    const int seconds = manager.minTimer.RemainingSeconds();
    if (std::exchange(shownSeconds, seconds) != seconds) timer_Text.SetText(CountdownText(seconds));
}

void PlaceLuckyBonusButton(const Node& slot, std::function<void()> leave) {
    // Under the name that the button had when popups declared it themselves.
    InstantiateInState<UnlockMiniGame>({{"objectName", "miniGameButton"}}, slot, std::move(leave));
}

UnlockMiniGame::UnlockMiniGame(std::function<void()> leave) {
    // Without a menu to be found the button stays hidden, whatever the level.
    SetActive(MenuPort::Find() && SaveAndLoadData::LevelIndex() > unlockAfterLevelNum &&
              LuckyBonusManager::IsAvailable());
    Self<TapButton>().OnClick(*this, [leave = std::move(leave)] {
        OpenLuckyBonus_Panel();
        // Comes last, as it closes the popup that holds this button.
        leave();
    });
}

}  // namespace nelka
