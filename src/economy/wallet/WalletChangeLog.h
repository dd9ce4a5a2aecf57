#pragma once

#include <map>
#include <vector>

#include "economy/wallet/CurrencyType.h"
#include "engine/Json.h"

namespace nelka {

/// The changes of one currency in one channel that the server has not yet accepted.
struct ClientWalletCurrency {
    int Amount = 0;
    int WalletUpdateCount = 0;
    int Min = 0;
    int Max = 0;
};
NELKA_RECORD(ClientWalletCurrency, Amount, WalletUpdateCount, Min, Max)

struct ClientWalletData {
    ClientWalletCurrency coinData;
    ClientWalletCurrency gemData;
};
NELKA_RECORD(ClientWalletData, coinData, gemData)

/// One change of the server's wallet.
struct ServerWalletData {
    std::map<QString, int> Changeset;
    Json MetaData = Json::object();
};
NELKA_RECORD(ServerWalletData, Changeset, MetaData)

struct ServerWalletDatas {
    std::vector<ServerWalletData> WalletDatas;
    int CurrentCoinCount = 0;
    int CurrentGemCount = 0;
};
NELKA_RECORD(ServerWalletDatas, WalletDatas, CurrentCoinCount, CurrentGemCount)

/// The sum, held within what 32 bits can count.
int SaturatedSum(int a, int b);

/// What the player has earned and spent in each channel since the server last accepted a sync.
struct WalletChangeLog {
    std::map<QString, ClientWalletData> channels;

    void Record(const QString& channel, CurrencyType type, int amount);
    /// One entry for each currency of each channel that has a net change. Gains come before spends, so that the
    /// server's balance never dips below zero on the way.
    std::vector<ServerWalletData> Entries() const;
    /// Takes out an earlier copy of this log that the server has accepted. What was recorded since stays.
    void Settle(const WalletChangeLog& accepted);
};

}  // namespace nelka
