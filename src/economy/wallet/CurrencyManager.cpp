/*
 * Stores both balances and passes their changes on. The UpdateCurrency with a channel keeps the
 * balance from going below 0, reports to analytics, logs the amount for the server and announces
 * the change; the short one only saves and announces. TrySpend checks the balance and then uses
 * the reporting one. Balances are read from the device store on every call, so no copy in memory
 * can go stale.
 */
#include "economy/wallet/CurrencyManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "economy/wallet/ServerWallet.h"
#include "platform/store/DeviceStore.h"
#include "server/save/PimloSave.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

struct Currency {
    const char* key;
    int startBalance;
    ResourceType resource;
    const char* overdraftReport;
};

constexpr Currency coins{"COIN", 0, ResourceType::Coin, "Coin coud be negative"};
// The start balance is only the default for a missing key: a new player reads 1 diamond, and
// earning 5 saves 6.
constexpr Currency diamonds{"DCURRENCY", 1, ResourceType::DCurrency, "Gem coud be negative"};

// Gives null for NONE, which callers take as a balance of 0 or as nothing to change.
const Currency* Describe(CurrencyType type) {
    if (type == CurrencyType::COIN) return &coins;
    return type == CurrencyType::DCURRENCY ? &diamonds : nullptr;
}

}  // namespace

CurrencyManager::CurrencyManager() : serverWallet(std::make_unique<ServerWallet>(*this)) {}

// Defined here because the header only declares ServerWallet, and unique_ptr needs the complete
// type to delete it.
CurrencyManager::~CurrencyManager() = default;

int CurrencyManager::GetCurrency(CurrencyType type) const {
    const Currency* currency = Describe(type);
    return currency ? DeviceStore::Load(currency->key, currency->startBalance) : 0;
}

void CurrencyManager::UpdateCurrency(CurrencyType type, int amount, const QString& resourceChannel,
                                     const QString& itemID) {
    const Currency* currency = Describe(type);
    if (!currency || amount == 0) return;

    BIManager& analytics = ServiceLocator::Find<BIManager>();
    const int balance = SaturatedSum(GetCurrency(type), amount);
    // With 30 coins and an amount of -50, the sum is -20: 0 is saved and the overdraft is
    // reported, while analytics and the server's log still get the full 50 spent.
    PimloSave::Save(currency->key, std::max(balance, 0));
    if (balance < 0) BIManager::GameAnalyticsError(currency->overdraftReport);
    if (type == CurrencyType::COIN && amount > 0) coinsEarned.Raise(amount);

    analytics.GameAnalyticsResource(amount > 0, currency->resource, std::abs(amount), resourceChannel, itemID);
    analytics.FirebaseResource(amount > 0, currency->resource, std::abs(amount), resourceChannel);
    serverWallet->Record(resourceChannel, type, amount);
    // Comes after the save, because listeners such as CurrencyCounter read the balance back when
    // they are told.
    Announce(type);
}

void CurrencyManager::UpdateCurrency(CurrencyType type, int amount) {
    const Currency* currency = Describe(type);
    if (!currency) return;
    PimloSave::Save(currency->key, SaturatedSum(GetCurrency(type), amount));
    Announce(type);
}

bool CurrencyManager::TrySpend(CurrencyType type, int price, const QString& resourceChannel, const QString& itemID) {
    // A balance equal to the price is enough. Checking first also means that a purchase beyond the
    // balance changes and reports nothing.
    if (GetCurrency(type) < price) return false;
    UpdateCurrency(type, -price, resourceChannel, itemID);
    return true;
}

void CurrencyManager::SyncWalletData() {
    serverWallet->Sync();
}

void CurrencyManager::ResetWallet() {
    serverWallet->Reset();
}

void CurrencyManager::Announce(CurrencyType type) {
    type == CurrencyType::COIN ? EventBroker::CallOnUpdateCoin() : diamondsChanged.Raise();
}

}  // namespace nelka
