#pragma once

#include "local_server/rankings/Rankings.h"

namespace nelka::local {

/// Where the sample players stand on a board right now. Their scores are not stored: they follow from the period and
/// the clock, grow as the period passes, and reach `topScore` at most.
std::vector<Standing> SampleRivals(Context& context, std::int64_t topScore, Period period);

}  // namespace nelka::local
