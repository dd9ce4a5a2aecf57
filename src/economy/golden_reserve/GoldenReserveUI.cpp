/*
 * Shows the reserve's coins on a home button and opens its popup, on a tap or by itself. The
 * constructor hides the button if offers are locked or the live event is off for this level;
 * otherwise it draws the amount, takes taps and starts the delayed opening. The popup gets
 * ShowAmount as its callback, so the button is redrawn after an attempt to buy.
 */
#include "economy/golden_reserve/GoldenReserveUI.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "core/switches/ServiceManager.h"
#include "economy/golden_reserve/GoldenReserveManager.h"
#include "economy/golden_reserve/Popup_GoldenReserve.h"
#include "economy/offers/OffersEventManager.h"
#include "home/menu/MenuPort.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

GoldenReserveUI::GoldenReserveUI() {
    if (!OffersEventManager::IsUnlocked() ||
        !ServiceManager::IsLiveOpsActive(HomeScreenLiveOps::PiggyBank, SaveAndLoadData::LevelIndex())) {
        // Returning here also leaves the flag for opening by itself untouched, as OpenByItself
        // never starts.
        SetActive(false);
        return;
    }
    ShowAmount();
    Self<Button>().OnClick(*this, [this] {
        AudioManager::Play("TAP");
        ShowGoldReserve();
    });
    OpenByItself();
}

/// Half a second after the button shows; behind whatever has the player's attention then.
Task GoldenReserveUI::OpenByItself() {
    co_await RealSeconds(0.5);
    // Reads and clears the flag in one step, so a button made later in the same run finds it false
    // and does not open the popup again.
    if (!std::exchange(GameInitializer::Instance().showGoldReserve, false)) co_return;
    MenuPort* const menu = MenuPort::Find();
    if (menu->IsIdle()) co_return ShowGoldReserve();
    // The menu is busy with something else, so the popup waits for its turn instead of covering
    // it.
    menu->TakeTurn(*this, [this] { ShowGoldReserve(); });
}

void GoldenReserveUI::ShowAmount() {
    const auto& reserve = ServiceLocator::Find<GoldenReserveManager>();
    Self<Label>().SetNumber(reserve.GetGoldenReserveValue());
    node.Set("full", reserve.IsFull());
}

void GoldenReserveUI::ShowGoldReserve() {
    OpenOverlay<Popup_GoldenReserve>().Setup(Guard([this] { ShowAmount(); }));
}

}  // namespace nelka
