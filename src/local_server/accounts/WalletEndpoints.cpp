#include "local_server/Backend.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Fields.h"

#include <algorithm>
#include <limits>

// The server's wallet is a mirror of the device's, for the operators: the game never reads it back.
namespace nelka::local {
namespace {

constexpr size_t MaxChanges = 200;

std::int64_t Amount(const Fields& fields, const char* name) {
    return fields.Integer(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

Json SaveWallet(Backend& backend, Account account, std::int64_t coins, std::int64_t gems) {
    const Json wallet = {{"coin", std::max<std::int64_t>(coins, 0)}, {"gem", std::max<std::int64_t>(gems, 0)}};
    account.wallet = wallet.dump();
    backend.accounts.Save(account);
    return wallet;
}

/// Sets the balances instead of adding to them, because a restored account initializes its wallet again.
Json InitializeWallet(Backend& backend, const Account& caller, const Fields& payload) {
    const Fields balances = payload.Object("Changeset");
    return SaveWallet(backend, caller, Amount(balances, "coin"), Amount(balances, "gem"));
}

/// The balances that come with the changes have the last word: the device does not log every change, and sends a
/// log again when the answer to it was lost.
Json UpdateWallet(Backend& backend, const Account& caller, const Fields& payload) {
    const std::vector<Fields> changes = payload.Objects("WalletDatas", MaxChanges);
    const Json stored = Json::parse(caller.wallet);
    const auto balance = [&](const char* currency, const char* reported) {
        std::int64_t sum = stored.value(currency, std::int64_t{0});
        for (const Fields& change : changes) {
            sum += Amount(change.Object("Changeset"), currency);
        }
        return payload.Has(reported) ? Amount(payload, reported) : sum;
    };
    return SaveWallet(backend, caller, balance("coin", "CurrentCoinCount"), balance("gem", "CurrentGemCount"));
}

}  // namespace

void AddWalletEndpoints(Endpoints& endpoints) {
    endpoints.Add(Function{"initialize_wallet", InitializeWallet});
    endpoints.Add(Function{"update_wallet", UpdateWallet});
}

}  // namespace nelka::local
