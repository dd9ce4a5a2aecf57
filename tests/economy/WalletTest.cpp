/*
 * Follows currency changes from the wallet through its change log to the requests that the test
 * server receives. A change goes out under the channel it was made with, and only after the wallet
 * has been initialized on the server. Killing and restarting the game between steps shows what is
 * saved: unsent changes must survive, and sent ones must not return.
 */
#include "economy/wallet/CurrencyManager.h"
#include "economy/wallet/WalletChangeLog.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;

struct Wallet : EconomyTest {
    static CurrencyManager& wallet() { return Find<CurrencyManager>(); }

    /// Syncs, and gives what was sent as "channel currency amount".
    QStringList Sync() {
        wallet().SyncWalletData();
        // The request needs frames to go out and be answered, so the loop runs for a second before
        // the requests are taken.
        loop.Run(1);
        QStringList entries;
        for (const Json& request : TakeRequests("update_wallet")) {
            for (const ServerWalletData& entry : ReadJson<ServerWalletDatas>(request).WalletDatas) {
                // Each entry is read as one change of one currency, so only the first pair of its
                // changeset is looked at.
                const auto [currency, amount] = *entry.Changeset.begin();
                entries
                    << QString("%1 %2 %3").arg(entry.MetaData["ResourceChannel"].get<QString>(), currency).arg(amount);
            }
        }
        return entries;
    }
};

TEST_F(Wallet, TheServerWalletIsInitializedOnceAndAgainAfterAReset) {
    EXPECT_EQ(TakeRequests("initialize_wallet").at(0)["Changeset"], Json({{"coin", 0}, {"gem", 1}}));
    KillAndStart();
    EXPECT_THAT(TakeRequests("initialize_wallet"), IsEmpty());

    wallet().UpdateCurrency(COIN, 70, "Others");
    wallet().ResetWallet();
    wallet().UpdateCurrency(COIN, 5, "RewardLevel");
    // The reset makes the wallet uninitialized again, which holds back syncs until the next start.
    // The balance is kept: 70 + 5 gives the 75 sent below.
    EXPECT_THAT(Sync(), IsEmpty()) << "no sync before the initialization";
    KillAndStart();
    EXPECT_EQ(TakeRequests("initialize_wallet").at(0)["MetaData"]["InitialCoin"], 75);
}

TEST_F(Wallet, AnOverdraftStopsAtZeroAndIsReportedButATriedSpendPaysAllOrNothing) {
    wallet().UpdateCurrency(COIN, 30);
    EXPECT_FALSE(wallet().TrySpend(COIN, 31, "OnLose"));
    // Neither the refused spend nor a change of 0 may leave a resource event.
    wallet().UpdateCurrency(COIN, 0, "OnLose");
    EXPECT_THAT(Reported("resource"), IsEmpty());

    wallet().UpdateCurrency(COIN, -50, "OnLose");
    EXPECT_EQ(wallet().GetCurrency(COIN), 0);
    EXPECT_THAT(Reported("error"), ElementsAre("Coin coud be negative"));
    // The balance stops at 0, but the server is sent the full -50, not the 30 that were there. The
    // first 30 had no channel and are not sent.
    EXPECT_THAT(Sync(), ElementsAre("OnLose coin -50"));
    // The wallet starts with one gem, so this spends exactly the whole balance.
    EXPECT_TRUE(wallet().TrySpend(DCURRENCY, 1, "Decorate"));
}

TEST_F(Wallet, ASyncSendsGainsFirstAndNothingTwiceEvenAcrossKills) {
    wallet().UpdateCurrency(DCURRENCY, -1, "Decorate");
    wallet().UpdateCurrency(COIN, 40, "RewardLevel");
    wallet().UpdateCurrency(COIN, 100, "Others");
    wallet().UpdateCurrency(COIN, -100, "Others");
    server.Steer().Fail("update_wallet");
    const QStringList refused = Sync();
    // The gain comes first although the gem was spent before it. The +100 and -100 of "Others"
    // cancel out within their channel and send nothing.
    EXPECT_THAT(refused, ElementsAre("RewardLevel coin 40", "Decorate gem -1"));

    server.Steer().Heal();
    KillAndStart();
    // The failed changes were kept through the kill and go out again in the same order.
    EXPECT_EQ(Sync(), refused);
    KillAndStart();
    EXPECT_THAT(Sync(), IsEmpty());
}

TEST_F(Wallet, CoinsEarnedDuringASyncGoWithTheNext) {
    wallet().UpdateCurrency(COIN, 40, "RewardLevel");
    wallet().SyncWalletData();
    wallet().UpdateCurrency(COIN, 7, "RewardLevel");
    // Asks for a sync while the first is still under way. The 40 must go out once, and the 7
    // earned since then must wait for the next sync.
    EXPECT_THAT(Sync(), ElementsAre("RewardLevel coin 40"));
    EXPECT_THAT(Sync(), ElementsAre("RewardLevel coin 7"));
}

}  // namespace
}  // namespace nelka
