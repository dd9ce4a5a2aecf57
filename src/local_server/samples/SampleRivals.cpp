#include "local_server/samples/SampleRivals.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace nelka::local {
namespace {

/// The sample players are listed strongest first; each is this much weaker than the one before.
constexpr double Falloff = 0.975;
/// How much of a rival's strength a period's luck can take away, so that the order changes from one to the next.
constexpr double Luck = 0.45;
/// A board is never bare: the rivals begin a period with this share of their score.
constexpr double HeadStart = 0.1;

double ShareReached(Period period, Millis now) {
    if (period.end == 0) {
        return 1;
    }
    const double passed = std::min(double(now - period.start) / double(period.end - period.start), 1.0);
    return HeadStart + (1 - HeadStart) * passed;
}

}  // namespace

std::vector<Standing> SampleRivals(Context& context, std::int64_t topScore, Period period) {
    std::vector<Standing> rivals;
    if (context.now < period.start) {
        return rivals;
    }
    std::mt19937 dice(std::uint32_t(period.end / Day + topScore));
    double strength = double(topScore) * ShareReached(period, context.now);
    for (auto row = context.db.Query("SELECT id, created FROM users WHERE device IS NULL ORDER BY rowid");
         row.Step();) {
        const double luck = 1 - Luck * double(dice()) / double(dice.max());
        const Millis since = period.end ? period.start : row.Integer(1);
        rivals.push_back({row.Text(0), std::int64_t(std::ceil(strength * luck)), 1, since, since});
        strength *= Falloff;
    }
    return rivals;
}

}  // namespace nelka::local
