#pragma once

#include <QString>

#include "core/IService.h"
#include "economy/wallet/CurrencyType.h"
#include "engine/Event.h"

namespace nelka {

class ServerWallet;

/// The wallet: the player's coins and diamonds, and what they were earned and spent for.
class CurrencyManager : public IService {
public:
    CurrencyManager();
    ~CurrencyManager() override;

    int GetCurrency(CurrencyType type) const;

    /// Earns or spends in a named channel. The balance stops at 0; analytics and the server's wallet hear of it.
    void UpdateCurrency(CurrencyType type, int amount, const QString& resourceChannel, const QString& itemID = {});
    /// Only moves the balance, with no floor and no report: for what was bought with money.
    void UpdateCurrency(CurrencyType type, int amount);
    /// Pays the price, or nothing when the balance is short of it.
    bool TrySpend(CurrencyType type, int price, const QString& resourceChannel, const QString& itemID = {});

    /// Sends the logged changes to the server's wallet.
    void SyncWalletData();
    /// After an account restore: forgets the logged changes, and has the next start initialize the server's wallet.
    void ResetWallet();

    /// A change of the coins is EventBroker::OnUpdateCoin.
    Event<> diamondsChanged;
    /// Coins gained in a channel.
    Event<int> coinsEarned;

private:
    void Announce(CurrencyType type);

    std::unique_ptr<ServerWallet> serverWallet;
};

}  // namespace nelka
