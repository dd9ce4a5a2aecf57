#include "local_server/front/MessageRate.h"

#include <algorithm>

namespace nelka::local {

MessageRate::Verdict MessageRate::Take(qint64 now) {
    tokens = std::min<double>(Burst, tokens + double(now - filledAt) * PerSecond / 1000);
    filledAt = now;
    if (tokens >= 1) {
        tokens -= 1;
        refusedInARow = 0;
        return Verdict::Pass;
    }
    return ++refusedInARow > Burst ? Verdict::Close : Verdict::Refuse;
}

}  // namespace nelka::local
