/*
 * Sums wallet changes by channel and currency until the server has taken them. Record adds an
 * amount, Entries turns the sums into what is sent, and Settle subtracts an accepted snapshot so
 * that only later changes remain.
 */
#include "economy/wallet/WalletChangeLog.h"

#include <algorithm>

namespace nelka {
namespace {

ServerWalletData Entry(const QString& channel, const char* currency, const ClientWalletCurrency& changes) {
    return {.Changeset = {{currency, changes.Amount}},
            .MetaData = {{"ResourceChannel", channel},
                         {"UpdateCount", changes.WalletUpdateCount},
                         {"Max", changes.Max},
                         {"Min", changes.Min}}};
}

// Max and Min are left out, since they cannot be subtracted; they begin again from their defaults.
ClientWalletCurrency Remainder(const ClientWalletCurrency& live, const ClientWalletCurrency& accepted) {
    return {.Amount = live.Amount - accepted.Amount,
            .WalletUpdateCount = live.WalletUpdateCount - accepted.WalletUpdateCount};
}

}  // namespace

int SaturatedSum(int a, int b) {
    // Adding in 64 bits keeps the sum from overflowing before the clamp: 2147483647 + 1 stays
    // 2147483647.
    return int(std::clamp<qint64>(qint64(a) + b, INT_MIN, INT_MAX));
}

void WalletChangeLog::Record(const QString& channel, CurrencyType type, int amount) {
    // The first change in a channel creates its record. Any type other than COIN is counted as
    // gems.
    ClientWalletCurrency& changes = type == CurrencyType::COIN ? channels[channel].coinData : channels[channel].gemData;
    changes.Amount = SaturatedSum(changes.Amount, amount);
    changes.WalletUpdateCount += 1;
    changes.Max = std::max(changes.Max, amount);
    changes.Min = std::min(changes.Min, amount);
}

std::vector<ServerWalletData> WalletChangeLog::Entries() const {
    std::vector<ServerWalletData> entries;
    for (const auto& [channel, data] : channels) {
        // Changes that cancel out, such as +50 and -50 in one channel, send nothing.
        if (data.coinData.Amount != 0) entries.push_back(Entry(channel, "coin", data.coinData));
        if (data.gemData.Amount != 0) entries.push_back(Entry(channel, "gem", data.gemData));
    }
    // Puts gains before spendings and otherwise keeps the order. Entry gives each Changeset
    // exactly one currency, so begin() is that entry's amount.
    std::ranges::stable_partition(entries, [](const auto& entry) { return entry.Changeset.begin()->second > 0; });
    return entries;
}

void WalletChangeLog::Settle(const WalletChangeLog& accepted) {
    for (auto& [channel, live] : channels) {
        const auto sent = accepted.channels.find(channel);
        // A channel first used after the snapshot was taken keeps all its changes.
        if (sent == accepted.channels.end()) continue;
        live = {Remainder(live.coinData, sent->second.coinData), Remainder(live.gemData, sent->second.gemData)};
    }
}

}  // namespace nelka
