#pragma once

#include "competition/tournament/quests/QuestData.h"
#include "engine/Node.h"
#include "engine/Task.h"

namespace nelka {

/// Where in the panel each kind of reward flies to.
struct ClaimTargets {
    Node key;
    Node score;
    Node items;
};

/// The rewards of a claim pop up round a point of the screen, three at a time, and fly home.
Task FlyClaimedRewards(Owner& owner, RewardSlots rewards, QPointF from, ClaimTargets targets);

void ShowClaimFailure();

}  // namespace nelka
