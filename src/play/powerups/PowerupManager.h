#pragma once

#include <QDateTime>

#include "core/IService.h"
#include "play/powerups/Powerups.h"
#include "play/powerups/PreBoosterType.h"

namespace nelka {

/// The player's inventory of power-ups and pre-level boosters, with their prices and unlock levels.
/// A type that names no single power-up or booster changes nothing and answers 0 or false.
class PowerupManager : public IService {
public:
    static constexpr int magnetUnlockLevelIndex = 8;
    /// The level index from which the lose popup offers boosters.
    static constexpr int onloseBoostersUnlockLevel = 26;

    // Power-ups

    int GetCount(Powerups type) const;
    void AddPowerup(Powerups type, int amount);
    int GetPrice(Powerups type) const;

    // Limited-time power-ups: while a period runs, the power-up is free once in every level.

    /// Starts or lengthens the period by `addTime` minutes, and arms a free use.
    void SetLimitedPowerUp(Powerups powerUpType, double addTime);
    /// The period's end, if a free use is available now.
    std::optional<QDateTime> TryGetLimitedTimePowerup(Powerups powerUpType) const;
    QDateTime GetLimitedEnd(Powerups powerUpType) const;
    /// Arms the free use of a new level.
    void ResetLimitedTimePowerUp(Powerups powerUpType);
    void UseLimitedTimePowerup(Powerups powerUpType);
    /// A period began outside a level and the player has not been told yet.
    bool CanShowLimitedTimePanel(Powerups powerUpType) const;
    void LimitedTimePanelShown(Powerups powerUpType);

    // Pre-level boosters

    static int GetBossterPrice(PreBoosterType type);
    /// A level number, counted from 1.
    static int GetBossterUnlockLevel(PreBoosterType type);
    int GetPreboosterAmount(PreBoosterType type) const;
    void AddPreBooster(PreBoosterType type, int amount);
    void ResetPreBooster(PreBoosterType type);
    /// Only a booster that the player owns can be selected.
    void SelectPreBooster(PreBoosterType type);
    void DeselectPreBooster(PreBoosterType type);
    bool IsSelected(PreBoosterType type) const { return HasFlag(ActivePreBoosters, type); }
    /// Deselects it and takes one from the stock.
    void UsePreBooster(PreBoosterType type);

    /// The selection for the next level.
    PreBoosterType ActivePreBoosters = PreBoosterType::None;

private:
    /// One bit for each power-up whose free use is still there in this level.
    int powerupFlags = 0;
};

}  // namespace nelka
