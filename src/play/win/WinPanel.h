#pragma once

#include "engine/Behaviour.h"
#include "events/win_streak/WinStreakManager.h"
#include "play/win/WinSettlement.h"

namespace nelka {

class ChestBar;
class StoredCounter;

/// Celebrates a won level: shows what it has brought, fills the chests' bars and opens a full one, then offers the
/// way home and the ad that multiplies the coins.
class WinPanel : public Behaviour {
public:
    WinPanel();

    void ShowLevel(const Winnings& won);
    void ShowDailyPuzzle(const QString& dateName, int coins);

private:
    void ShowAmount(const QString& cell, int amount);
    Task FillRewardChests(Winnings won);
    Task DelayForDoubling(Winnings won);
    void ShowHomeAndNextLevelButtons();
    void ShowDoubleCoinADButton(StoredCounter& parkedCoins, int coins, int multiplier);
    void MultiplyCoins(StoredCounter& parkedCoins, int coins, int multiplier);

    ChestBar& levelChestBar;
    ChestBar& journeyChestBar;
    const WinStreakStrip winStreak;
    const Label winCoinText = Child<Label>("winCoinText");
    const Button homeButton = Child<Button>("homeButton");
    const Button doubleCoinADButton = Child<Button>("doubleCoinADButton");
    const Animator animator = Child<Animator>("animator");
};

}  // namespace nelka
