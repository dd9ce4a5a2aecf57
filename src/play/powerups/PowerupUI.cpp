/*
 * Runs one power-up button: it draws the locked, free, owned or priced look and turns a press into
 * a use. UpdateUI reads the state afresh from PowerupManager when an event may have changed it. A
 * press goes through the checks, then payment, then PowerupSystems, so a refused press costs
 * nothing. The buttons of a level share canLoopPopup, which lets one of them open the popup for
 * limited-time power-ups.
 */
#include "play/powerups/PowerupUI.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardReport.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Persian.h"
#include "engine/Time.h"
#include "play/flow/IsEnoughCoin.h"
#include "play/powerups/Popup_LimitedPowerup.h"
#include "play/powerups/PowerupManager.h"
#include "play/scene/GameManager.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

constexpr double unlockPopupDelay = 0.3;

PowerupManager& Inventory() {
    return ServiceLocator::Find<PowerupManager>();
}

QString WalletChannel(Powerups type) {
    return type == Powerups::Shuffle ? "PowerUpSuffle" : "PowerUp" + EnumName(type);
}

}  // namespace

PowerupUI::PowerupUI(GameManager& game, Powerups powerupType) : game(game), powerupType(powerupType) {
    // Popup_LimitedPowerup finds the button by this name when an icon flies to it.
    node.SetName(NodeName(powerupType));
    node.Set("picture", RewardData::GetPowerupIcon(powerupType));
    Self<Button>().OnClick(*this, &PowerupUI::OnButtonPress);
    // UpdateUI takes no type, so this event redraws the button whichever power-up it names; the
    // next one is filtered.
    EventBroker::ShowPowerupNumbers.Add(*this, &PowerupUI::UpdateUI);
    EventBroker::ShowPowerupUI.Add(*this, [this](Powerups type) {
        if (type == this->powerupType) UpdateUI();
    });
    // The shop may have been open over the level.
    EventBroker::OnChangeInputBlockers.Add(*this, [this](int) { UpdateUI(); });
    After(unlockPopupDelay, [this] { ShowLimitedPowerupPopup(); });
    UpdateUI();
}

bool PowerupUI::IsLocked() const {
    // Index 7 is still locked; index 8, which the label shows as level 9, is open.
    return powerupType == Powerups::Magnet && SaveAndLoadData::LevelIndex() < PowerupManager::magnetUnlockLevelIndex;
}

void PowerupUI::UpdateUI() {
    // Otherwise an old countdown would go on writing into priceText.
    timerFinishTime.Stop();
    const std::optional<QDateTime> freeUntil = Inventory().TryGetLimitedTimePowerup(powerupType);
    if (IsLocked()) {
        node.Set("look", "locked");
        priceText.SetText(QString("مرحله %1").arg(PowerupManager::magnetUnlockLevelIndex + 1));
    } else if (freeUntil && !Inventory().CanShowLimitedTimePanel(powerupType)) {
        // UpdateUI runs often, so the punch is kept for the change to golden.
        if (node.Get("look") != "golden") Punch(node);
        node.Set("look", "golden");
        timerFinishTime = UpdateTimer(*freeUntil);
    } else {
        node.Set("look", Inventory().GetCount(powerupType) > 0 ? "owned" : "price");
        PowerupAmountText.SetNumber(Inventory().GetCount(powerupType));
        priceText.SetNumber(Inventory().GetPrice(powerupType));
    }
}

Task PowerupUI::UpdateTimer(QDateTime endTime) {
    // The text is written at once and then after each second; the UpdateUI at the end drops the
    // golden look.
    do {
        priceText.SetText(CountdownText(DeviceClock::Now().secsTo(endTime)));
        co_await RealSeconds(1);
    } while (DeviceClock::Now() < endTime);
    UpdateUI();
}

void PowerupUI::OnButtonPress() {
    AudioManager::PlaySound_Tap();
    PowerupSystems& powerupSystems = game.board.powerupSystems;
    if (IsLocked() || !game.TakesInput() || !powerupSystems.CanUse(powerupType)) return;

    // Kept for the report below, as UseLimitedTimePowerup disarms the free use.
    const bool isFree = Inventory().TryGetLimitedTimePowerup(powerupType).has_value();
    if (isFree) {
        Inventory().UseLimitedTimePowerup(powerupType);
        ltpParticleUse.Play();
    } else if (!TakeOwnedOrBuy()) {
        return;
    }
    EventBroker::CallOnPowerupUsed(powerupType);
    powerupSystems.Use(powerupType);
    UpdateUI();
    ReportItem(false, {RewardTypeOf(powerupType, isFree), 1}, "UseInGame", game.AnalyticsItemID());
}

bool PowerupUI::TakeOwnedOrBuy() {
    if (Inventory().GetCount(powerupType) > 0) {
        Inventory().AddPowerup(powerupType, -1);
        return true;
    }
    const int price = Inventory().GetPrice(powerupType);
    if (!IsEnoughCoin(price)) return false;
    // A bought power-up is used at once and never enters the stock, so the count does not change.
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, -price, WalletChannel(powerupType),
                                                           game.AnalyticsItemID());
    // Books the gain that the UseInGame report in OnButtonPress then spends.
    ReportItem(true, {RewardTypeOf(powerupType), 1}, "PurchaseDirect", game.AnalyticsItemID());
    return true;
}

/// The first button that has news opens the popup, which then announces them all.
void PowerupUI::ShowLimitedPowerupPopup() {
    // Tested first, so a button without news leaves the level's one chance to another.
    if (!Popup_LimitedPowerup::IsDue(powerupType)) return;
    if (std::exchange(game.board.powerupSystems.canLoopPopup, false)) {
        OpenOverlay<Popup_LimitedPowerup>().Setup(node.Parent());
    }
}

}  // namespace nelka
