/*
 * Shows what the player stands to lose, one panel at a time, and gives up once no panel is left.
 * Setup fills a stack of panels and shows the first; each press of the next button then runs
 * GoNext, which pops one more until the empty stack leads to GiveUp. One derived popup adds a paid
 * way to continue, the other goes home after giving up.
 */
#include "play/earlier/LevelWarning.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "events/season_pass/TavoPassManager.h"
#include "events/win_streak/WinStreakManager.h"
#include "play/flow/IsEnoughCoin.h"
#include "play/flow/LevelLoss.h"
#include "play/lose/LostLevel.h"
#include "play/scene/GameManager.h"
#include "play/scene/LevelLaunch.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

LevelWarning::LevelWarning() {
    Child<Button>("nextButton").OnClick(*this, &LevelWarning::GoNext);
}

void LevelWarning::Setup(bool isDailyLevel) {
    const bool isHeartSafe = ServiceLocator::Find<EnergyManager>().GetState() == EnergyState::Infinite;
    // Panels are pushed in reverse, since GoNext takes from the back: a streak comes first, golden
    // tiles second and the heart last. With nothing to show, the GoNext below gives up at once.
    if (isDailyLevel || !isHeartSafe) panelNames.push_back(PanelName::Heart);
    if (!isDailyLevel) {
        const bool hasStreak =
            SaveAndLoadData::LevelIndex() > WinStreakManager::unlockAtLevel && WinStreak().GetCurrentStreak() > 0;
        if (GameManager::Instance()->goldNumber > 0) panelNames.push_back(PanelName::GoldenTile);
        if (hasStreak) panelNames.push_back(PanelName::WinStreak);
        PlaceTavoPassSection(Child<Node>("tavoPassSlot"));
    }
    Child<Label>("goldenTileCounter").SetNumber(GameManager::Instance()->goldNumber);
    GoNext();
}

void LevelWarning::GoNext() {
    AudioManager::PlaySound_Tap();
    if (panelNames.empty()) return GiveUp();
    // The countdown is not awaited, so the panel is shown while it runs.
    if (panelNames.back() == PanelName::WinStreak) SetupWinStreakSection();
    node.Set("panel", EnumName(panelNames.back()));
    panelNames.pop_back();
}

/// A new event counts afresh, so the warning would no longer be true.
Task LevelWarning::SetupWinStreakSection() {
    const Label timerText = PlaceWinStreakSteps(Child<Node>("winStreakSection"));
    co_await CountStreakEventDown(*this, timerText);
    // This closes without GiveUp, so the end of the event books no loss.
    Close();
}

void LevelWarning::GiveUp() {
    if (!GameManager::Instance()) return Close();
    LostLevel::DoLoseEnergy();
    if (!GameManager::Instance()->isDailyPuzzle) {
        ServiceLocator::Find<PlayerSegmentManager>().SetLevelAttempt(SaveAndLoadData::LevelIndex() + 1);
    }
    Close();
}

Popup_GiveUpWarning::Popup_GiveUpWarning() {
    if (!GameManager::Instance()) return;
    const int price = ContinueOffer::Plain(GameManager::Instance()->currentLevelRetryCount > 0).price;
    Child<Label>("panelCoinCount").SetNumber(price);
    // The price is captured when the popup is built, so the amount shown, checked and charged is
    // the same.
    Child<Button>("payButton").OnClick(*this, [this, price] {
        AudioManager::PlaySound_Tap();
        // Too few coins leave this popup open behind the offers, with nothing charged or counted.
        if (!IsEnoughCoin(price, this)) return;
        ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, -price, "OnLose");
        LevelLoss::CountAttempt();
        GameManager::Instance()->ContinueAfterLoss();
        Close();
    });
}

Popup_QuitWarning::Popup_QuitWarning() {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_QuitWarning::Close() {
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

void Popup_QuitWarning::GiveUp() {
    // The base part ends in the virtual Close, so the popup is already closed when GoHome runs.
    LevelWarning::GiveUp();
    GoHome();
}

}  // namespace nelka
