/*
 * Limits messages with a bucket of tokens for each account, filled by elapsed time and emptied one
 * token per message.
 */
#include "local_server/front/MessageRate.h"

#include <algorithm>

namespace nelka::local {
namespace {

/// How often the rates of quiet accounts are let go.
constexpr qint64 ForgetEvery = 60'000;

}  // namespace

MessageRate::Verdict MessageRate::Take(qint64 now) {
    if (now > filledAt) {
        // The division by 1000 turns milliseconds into seconds; fractions are kept, so frequent
        // calls lose nothing.
        tokens = std::min<double>(Burst, tokens + double(now - filledAt) * PerSecond / 1000);
        filledAt = now;
    }
    if (tokens >= 1) {
        tokens -= 1;
        refusedInARow = 0;
        return Verdict::Pass;
    }
    // One passed message resets this count.
    return ++refusedInARow > Burst ? Verdict::Close : Verdict::Refuse;
}

bool MessageRate::IsFull(qint64 now) const {
    return tokens + double(now - filledAt) * PerSecond / 1000 >= Burst;
}

MessageRate::Verdict AccountRates::Take(const QString& account, qint64 now) {
    if (now - forgotAt >= ForgetEvery) ForgetFull(now);
    return rates[account].Take(now);
}

void AccountRates::ForgetFull(qint64 now) {
    // An account still below Burst keeps its entry.
    std::erase_if(rates, [now](const auto& entry) { return entry.second.IsFull(now); });
    forgotAt = now;
}

}  // namespace nelka::local
