#include "core/MonoBehavourHelper.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "platform/purchases/TestBilling.h"
#include "platform/store/Files.h"
#include "server/save/PimloSave.h"
#include "support/EconomyTest.h"
#include "support/FullDisk.h"

namespace nelka {
namespace {

using testing::ElementsAre;
using enum PurchaseFailReason;

struct Purchases : EconomyTest {
    static int Coins() { return Find<CurrencyManager>().GetCurrency(CurrencyType::COIN); }

    void Buy(const PurchaseOrder& order) {
        Find<PurchaseManager>().Purchase(order, [this](bool success, PurchaseFailReason reason, const BundleData&) {
            EXPECT_EQ(success, reason == None);
            answers.push_back(reason);
        });
    }

    const BundleData starter{.persistentDataKey = "STARTER",
                             .productId = "starter",
                             .price = 9000,
                             .rewards = {{BundleRewardType::Coin, 500}},
                             .oneTime = true};
    Billing::Owed Owed(const QString& token) const {
        const Json order = {{"bundle", ToJson(starter)}, {"location", "Panel_Shop"}};
        return {token, starter.productId, ToJsonText(order)};
    }

    std::vector<PurchaseFailReason> answers;
};

TEST_F(Purchases, AllOfAPurchaseIsOnDiskBeforeItIsReported) {
    ExtraGrants::Define(listener, "Pass", [](const QString& kind) { DeviceStore::Save("PASS", kind); });
    // This write comes after the commit, and the frame that would commit it never ends.
    const auto done = [](bool, PurchaseFailReason, const BundleData&) { DeviceStore::Save("REPORTED", true); };
    Find<PurchaseManager>().Purchase({starter, "Panel_Shop", BundleType::Shop, {{"Pass", "gold"}}}, done);
    loop.lateUpdating.Add(listener, [this] {
        loop.lateUpdating.Remove(listener);
        ASSERT_TRUE(DeviceStore::KeyExists("REPORTED"));
        ServiceLocator::Reset();
        RestartAfterKill();
    });
    loop.Step();
    KillAndStart();

    EXPECT_FALSE(DeviceStore::KeyExists("REPORTED"));
    EXPECT_EQ(Coins(), 500);
    // The player's segment forgets its lost streak in the same commit as the grant.
    for (const char* key : {"PASS", "STARTER", "HAS_PURCHASED", "DIFFICULTY-CONTROL-LAST-PURCHASE-TIME-V3"})
        EXPECT_TRUE(DeviceStore::KeyExists(key)) << key;
    EXPECT_EQ(Reported("business").size(), 1);
}

/// A run that died before its purchase was on disk left it to the market, which owes it at the next start with what was
/// sold besides the bundle. A grant that no feature of this build defines is told, and the rest still comes.
TEST_F(Purchases, AnOwedPurchaseBringsItsExtrasAtTheNextStart) {
    ExtraGrants::Define(listener, "Pass", [](const QString& kind) { DeviceStore::Save("PASS", kind); });
    const Json extras = {{{"name", "Pass"}, {"argument", "gold"}}, {{"name", "Later"}, {"argument", ""}}};
    const Json order = {{"bundle", ToJson(starter)}, {"location", "TavoPassPanel"}, {"extras", extras}};
    const Billing::Owed owed{"token", starter.productId, ToJsonText(order)};
    ASSERT_TRUE(WriteFile(profile->PathOf("market.json"), ToJsonText(std::vector{owed}).toUtf8()));
    KillAndStart();
    loop.Run(1);

    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(DeviceStore::Load("PASS", QString()), "gold");
    EXPECT_TRUE(Log::RecentLines().join('\n').contains("also grants 'Later', which this game cannot give"));
    EXPECT_TRUE(TestBilling().Unconsumed().empty());
}

/// A kill between a grant's commit and the market's close leaves the purchase owed and noted as granted. A market
/// that cannot close it at the next start, its ledger on a full disk, owes it still, and it stays noted as granted.
TEST_F(Purchases, APurchaseTheMarketCannotCloseYetIsNeverGrantedAgain) {
    DeviceStore::Save("PURCHASE-DELIVERED-TOKENS", std::vector<QString>{"token"});
    ASSERT_TRUE(WriteFile(profile->PathOf("market.json"), ToJsonText(std::vector{Owed("token")}).toUtf8()));
    loop.Step();
    {
        const FullDisk disk(0);
        KillAndStart();
        loop.Run(1);
    }
    loop.Run(1);
    KillAndStart();
    loop.Run(1);

    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(TestBilling().Unconsumed().empty());
}

TEST_F(Purchases, APurchaseIsUploadedAndCountedOnce) {
    const MonoBehavourHelper host;
    Find<PimloSave>().GetPlayerProgress();  // as every start does, which uploads once
    Settle();
    TakeCalls();
    Buy({starter, "Panel_Shop", BundleType::Shop});
    loop.Run(1);
    EXPECT_THAT(answers, ElementsAre(None));
    EXPECT_EQ(TakeCalls().count("write:save_progress/player_progress"), 1);
    EXPECT_TRUE(host.AddPurchase) << "for the tournament's purchase quest";
    EXPECT_EQ(Reported("business").size(), 1);
}

TEST_F(Purchases, AFailureChangesNothing) {
    TestBilling::outcome = TestBilling::Outcome::Fail;
    ExtraGrants::Define(listener, "Pass", [](const QString&) { ADD_FAILURE(); });
    Buy({starter, "Popup_SpecialOffer", BundleType::Shop, {{"Pass"}}});
    loop.Run(1);
    EXPECT_THAT(answers, ElementsAre(PurchaseFailedHandler));
    EXPECT_EQ(Coins(), 0);
    for (const char* key : {"SakuraOffer", "STARTER", "HAS_PURCHASED"})
        EXPECT_FALSE(DeviceStore::KeyExists(key)) << key;
}

TEST_F(Purchases, ASecondPurchaseDuringTheFirstIsRefused) {
    Buy({starter, "Popup_SpecialOffer"});
    Buy({starter, "Popup_SpecialOffer"});
    loop.Run(1);
    EXPECT_THAT(answers, ElementsAre(None, WasntConsumedBefore));
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(DeviceStore::KeyExists("SakuraOffer"));
    EXPECT_FALSE(DeviceStore::KeyExists("STARTER")) << "an offer keeps its own state under that key";
}

}  // namespace
}  // namespace nelka
