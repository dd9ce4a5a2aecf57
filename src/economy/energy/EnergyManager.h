#pragma once

#include "core/IService.h"
#include "core/time/StoredPeriod.h"
#include "economy/energy/EnergyState.h"
#include "economy/purchase/ExtraGrants.h"
#include "engine/Node.h"
#include "engine/Task.h"

namespace nelka {

/// The hearts' bar, lent to a top bar: placed on `slot`, at its width. Its heart, which it returns, is where hearts
/// that fly home land.
Node PlaceEnergyBar(const Node& slot);

/// The player's hearts. A lost level costs one, time brings them back, and an infinite period makes losing free.
/// Every change raises EventBroker::OnUpdateEnergyUI.
class EnergyManager : public IService {
public:
    static constexpr int refillPrice = 200;

    EnergyManager();

    /// False when there is no heart to lose.
    bool LoseEnergy();
    /// Never above the maximum. The refill clock moves on by one period for each heart.
    void AddEnergy(int amount);
    void SetInifinite(double inifiniteMinutes);
    /// The account has a better pass now: the refill starts afresh.
    void PromoteMaxEnergy();
    /// What the heart offer sells besides its bundle: every heart.
    static ExtraGrant Refill();

    int GetEnergyAmount() const;
    int GetMaxEnergyAmount() const;
    EnergyState GetState() const { return currentState; }
    /// The next refill, or the end of the infinite period.
    QDateTime GetFinishTime() const { return stateFinishTime; }
    /// A level may start: there is a heart, or an infinite period runs.
    bool CanPlay() const { return currentState == EnergyState::Infinite || GetEnergyAmount() > 0; }

private:
    void Evaluate();
    void UpdateReminder() const;
    Task WatchFinishTime();

    StoredPeriod infinitePeriod{"INFINITE-FINISH-TIME"};
    EnergyState currentState = EnergyState::None;
    QDateTime stateFinishTime;
};

}  // namespace nelka
