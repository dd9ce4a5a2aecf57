#pragma once

#include <QStringList>

#include "economy/rewards/BundleReward.h"
#include "engine/Behaviour.h"

namespace nelka {

/// A full chest bursts open over the win panel. Each task ends when the player has seen enough, and the screen goes.
class ChestReveal : public Behaviour {
public:
    Task OpenLevelChest(RewardList rewards);
    Task OpenJourneyChest(QStringList backgrounds, QStringList faces);

private:
    Task Open();

    bool isCollected = false;
    const Button chestButton = Child<Button>("chestButton");
};

}  // namespace nelka
