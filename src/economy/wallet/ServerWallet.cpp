/*
 * Sends wallet changes to the game server in batches. Record adds to a log that is also kept in
 * the device store; Sync sends the summed log with the current balances and takes out what was
 * sent once the server accepts it. The server's wallet must be initialized first, and until then
 * changes gather in the log.
 */
#include "economy/wallet/ServerWallet.h"

#include "core/ServiceLocator.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Log.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

const QString logKey = "WALLET-CATCHED-DATA";
/// Despite its name, true while the server's wallet has yet to be initialized.
const QString needsInitializationKey = "INITIALIZED_IN_NAKAMA";

bool NeedsInitialization() {
    return DeviceStore::Load(needsInitializationKey, true);
}

}  // namespace

ServerWallet::ServerWallet(const CurrencyManager& wallet) : wallet(wallet) {
    // Takes up the changes that an earlier run had not settled. Text that cannot be parsed leaves
    // the log empty.
    if (auto stored = FromJsonText<decltype(log.channels)>(DeviceStore::Load(logKey, ""))) log.channels = *stored;
    // Put off because CurrencyManager makes this object inside its own constructor and is not
    // finished yet.
    After(0, [this] {
        if (NeedsInitialization()) InitializedCurrencyStateInNakama();
    });
}

void ServerWallet::Record(const QString& channel, CurrencyType type, int amount) {
    log.Record(channel, type, amount);
    StoreLog();
}

void ServerWallet::Sync() {
    if (NeedsInitialization() || tryingToSync) return;
    const ServerWalletDatas request{log.Entries(), wallet.GetCurrency(CurrencyType::COIN),
                                    wallet.GetCurrency(CurrencyType::DCURRENCY)};
    if (request.WalletDatas.empty()) return;

    // Set before the call, since a callback that ran at once would otherwise clear it too early
    // and leave Sync blocked.
    tryingToSync = true;
    // Keeps a copy of the log as sent, because Record may run while the request is on its way. If
    // 100 was sent and 30 more came in, the log holds 130 and settling leaves 30.
    const auto onSuccess = [this, sent = log] {
        tryingToSync = false;
        log.Settle(sent);
        StoreLog();
    };
    const auto onFailure = [this, request] {
        tryingToSync = false;
        Log::Warning("--FAILED--" + ToJsonText(request));
    };
    ServiceLocator::Find<NakamaManager>().UpdateWallet(request, {*this, onSuccess, onFailure});
}

void ServerWallet::Reset() {
    log = {};
    // From here Sync returns early again, and only the constructor starts an initialization.
    DeviceStore::Save(needsInitializationKey, true);
    StoreLog();
}

void ServerWallet::InitializedCurrencyStateInNakama() {
    const int coins = wallet.GetCurrency(CurrencyType::COIN);
    const int gems = wallet.GetCurrency(CurrencyType::DCURRENCY);
    const ServerWalletData request{
        .Changeset = {{"gem", gems}, {"coin", coins}},
        .MetaData = {{"ResourceChannel", "WalletInitialization"}, {"InitialCoin", coins}, {"InitialGem", gems}}};
    // The flag changes only on success, so a failed initialization is tried again at the next
    // start.
    const auto onSuccess = [] {
        Log::Info("INITIALIZED IN NAKAMA");
        DeviceStore::Save(needsInitializationKey, false);
    };
    const auto onFailure = [] { Log::Warning("WALLET INITIALIZATION FAILED"); };
    ServiceLocator::Find<NakamaManager>().InitializeWallet(request, {*this, onSuccess, onFailure});
}

/// With every change, so that the log commits together with the balance: a kill neither loses nor repeats an entry.
void ServerWallet::StoreLog() const {
    DeviceStore::Save(logKey, ToJsonText(log.channels));
}

}  // namespace nelka
