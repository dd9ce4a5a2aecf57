#pragma once

#include "economy/rewards/BundleReward.h"

namespace nelka {

class StoredCounter;

/// Grants an event's prize in the way that lets the home screen show it: coins are parked in `coins` and minutes of
/// infinite hearts with the other pending ones; power-ups are granted now and noted for their flight.
/// Pre-level boosters are not granted.
void GiverRewards(const RewardList& rewards, const QString& channel, StoredCounter& coins);

/// For an event's screen as it closes: flies the parked coins to the wallet, credits what `coins` holds as they land,
/// and then flies the rest home. What is interrupted stays parked until the next start.
void FlyEventRewardsHome(const QString& channel, StoredCounter& coins);

/// For a table's Check: whether GiverRewards gives something for it.
bool CanHandOver(const BundleReward& reward);

}  // namespace nelka
