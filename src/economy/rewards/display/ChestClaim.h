#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/Task.h"

namespace nelka {

class Behaviour;

struct ChestClaimItem {
    QString picture;
    QString text;
};

/// Shows what a claimed chest held: the items pop up over it in threes, and each full three floats away. They lie over
/// everything else on `screen`. It grants nothing.
Task PlayChestClaim(Behaviour& screen, Node chest, std::vector<ChestClaimItem> items);

}  // namespace nelka
