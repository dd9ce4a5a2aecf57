#pragma once

#include "damage/Replay.h"

namespace nelka::damage {

/// One run of a scenario, with damage to one or several sources of the same kind.
struct Trial {
    const Scenario* scenario = nullptr;
    std::vector<Damage> damages;
};

/// A trial for each wound of each source, in the scenario that has most to do with that source.
std::vector<Trial> PlanTrials(const std::vector<Scenario>& scenarios);

/// Joins trials of one scenario, up to `most` sources in each. Content stays apart: one refusal ends a run.
std::vector<Trial> Combine(const std::vector<Trial>& trials, size_t most);

}  // namespace nelka::damage
