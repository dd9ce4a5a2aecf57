/*
 * Fetches a catalogue when the shop opens, lays it out as cards and passes a tap on a buy button
 * to the purchase manager. Success and failure of the fetch both end in OnlineShopResult, which
 * filters and sorts `bundles`; BuildCards then makes the cards from that list. After a purchase
 * the same list is laid out again without a new fetch. `packageObjects` points at live cards, so
 * it is emptied and refilled with every rebuild.
 */
#include "economy/shop/Panel_Shop.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseTexts.h"
#include "economy/shop/SaleTimer.h"
#include "economy/shop/ShopBundle.h"
#include "economy/shop/ShopData.h"
#include "economy/wallet/CurrencyCounter.h"
#include "engine/Log.h"
#include "events/season_pass/TavoPassManager.h"
#include "server/NakamaManager.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

constexpr int coinsPerRow = 3;

// Goes by the order value and does not count cards: firstOrder 0, 1 and 2 pass, 3 does not. A gap
// in the catalogue's numbering therefore leaves the first row shorter.
bool IsInFirstRow(const BundleData& coins) {
    return coins.firstOrder < coinsPerRow;
}

BIManager& Analytics() {
    return ServiceLocator::Find<BIManager>();
}

}  // namespace

Panel_Shop::Panel_Shop() : saleTimer(Child<SaleTimer>("saleTimer")) {
    // No member is needed for the counter, since it subscribes to coin changes in its own
    // constructor.
    Child<CurrencyCounter>("coinCounter", CurrencyType::COIN);
    PlaceTavoPassSection(Child<Node>("tavoPassSlot"), AfterPassOffer::Stays);
    showMoreButton.OnClick(*this, &Panel_Shop::ShowMoreOptions);
    Child<Button>("closeButton").OnClick(*this, [this] {
        AudioManager::Play("TAP");
        Close();
    });
}

void Panel_Shop::OnEnable() {
    content.SetOffset(0);
    loading.SetActive(true);
    GetShopData();
    Analytics().GameAnalyticsDesign("Shop", "Step1_ShopOpen");
}

void Panel_Shop::GetShopData() {
    // The fallback fills only `bundles`, so its saleEndDate stays 0 and the sale timer remains
    // hidden.
    ServiceLocator::Find<NakamaManager>().GetStorageObjects<BundleDatas>(
        CatalogueFor(Analytics().GetRemoteConfigsValue("shop_ab_test")),
        {*this, [this](const BundleDatas& catalogue) { OnlineShopResult(catalogue); },
         [this] { OnlineShopResult({ShopData::Load().bundles}); }});
}

void Panel_Shop::OnlineShopResult(const BundleDatas& catalogue) {
    loading.SetActive(false);
    // The loading node is already hidden by now, so this early exit does not leave it showing.
    if (!GameInitializer::Instance().hasPurchase) return Child<Node>("comingSoonPanel").SetActive(true);
    bundles = catalogue.bundles;
    // A newer server may sell what this game cannot give; the player would pay for an empty card.
    std::erase_if(bundles, [](const BundleData& bundle) { return !GrantsAnything(bundle.rewards); });
    // Bundles with equal firstOrder keep the catalogue's order.
    std::ranges::stable_sort(bundles, {}, &BundleData::firstOrder);
    saleTimer.SetEnd(catalogue.saleEndDate);
    // Must come before BuildCards, which reads it to decide whether the second row is made.
    isExpanded = false;
    BuildCards();
}

void Panel_Shop::BuildCards() {
    packageObjects.clear();
    for (const Node& parent : {packageContainer, firstCoinRow, secondCoinRow}) parent.DestroyChildren();
    for (const BundleData& bundle : bundles) {
        // Coins beyond the first row are passed over here; ShowSecondRow makes them.
        if (bundle.type == ShopItemType::Package) {
            packageObjects.push_back(&MakeCard(packageContainer, bundle));
        } else if (IsInFirstRow(bundle)) {
            MakeCard(firstCoinRow, bundle);
        }
    }
    // Cards made anew after a purchase keep the shop as the player left it.
    secondCoinRow.SetActive(false);
    if (isExpanded) ShowSecondRow();
    showMoreButton.SetActive(!isExpanded);
}

ShopBundle& Panel_Shop::MakeCard(const Node& parent, const BundleData& bundle) {
    // The handler holds its own copy of the bundle, because `bundles` may be replaced while the
    // card's button still exists.
    return ShopBundle::Make(parent, bundle, [this, bundle] { TryPurchase(bundle); });
}

void Panel_Shop::ShowMoreOptions() {
    AudioManager::Play("TAP");
    isExpanded = true;
    ShowSecondRow();
    showMoreButton.SetActive(false);
    Tween::Value(*this, content.Offset(), content.MaxOffset(), 0.3, [this](double y) { content.SetOffset(y); });
}

/// The second row of coins is made only when the player asks for more.
void Panel_Shop::ShowSecondRow() {
    // Packages are not made again but moved: with secondOrder 5 and 3, the second card goes to
    // index 0. The coin row is not emptied here, so a second run without BuildCards in between
    // would add the same coins twice.
    std::ranges::stable_sort(packageObjects, {}, [](const ShopBundle* card) { return card->bundle.secondOrder; });
    for (int place = 0; const ShopBundle* card : packageObjects) card->node.SetSiblingIndex(place++);
    for (const BundleData& bundle : bundles) {
        if (bundle.type != ShopItemType::Package && !IsInFirstRow(bundle)) MakeCard(secondCoinRow, bundle);
    }
    secondCoinRow.SetActive(true);
}

void Panel_Shop::TryPurchase(const BundleData& bundle) {
    AudioManager::Play("TAP");
    loading.SetActive(true);
    // The purchase may end after the panel has closed, hence the weak pointer.
    const auto done = [panel = Weak(this)](bool success, PurchaseFailReason, const BundleData&) {
        panel ? panel->OnPurchaseDone(success) : Log::Debug("panel closed before varification");
    };
    ServiceLocator::Find<PurchaseManager>().Purchase({bundle, "Panel_Shop", BundleType::Shop}, done);
}

void Panel_Shop::OnPurchaseDone(bool success) {
    loading.SetActive(false);
    // New cards check the saved one-time keys again, so a one-time bundle bought just now can
    // disappear. This runs after a failure too.
    BuildCards();
    content.SetOffset(0);
    Analytics().GameAnalyticsDesign("Shop", "Step6_ShopReload", success ? "True" : "False");
    success ? AudioManager::Play("COIN_REWARD") : ShowPurchaseFailed();
}

}  // namespace nelka
