#pragma once

#include "economy/wallet/WalletChangeLog.h"
#include "engine/Owner.h"

namespace nelka {

class CurrencyManager;

/// Keeps the game server's copy of the wallet up to date. The game never reads that copy back.
class ServerWallet : public Owner {
public:
    explicit ServerWallet(const CurrencyManager& wallet);

    void Record(const QString& channel, CurrencyType type, int amount);
    /// Does nothing before the server's wallet is initialized or while a sync is on its way. A failure keeps the log.
    void Sync();
    void Reset();

private:
    void InitializedCurrencyStateInNakama();
    void StoreLog() const;

    const CurrencyManager& wallet;
    WalletChangeLog log;
    bool tryingToSync = false;
};

}  // namespace nelka
