/*
 * Builds one shop card from a bundle. Make picks the look by type; the constructor then fills in
 * either the package's rewards or a single coin amount, and connects the buy button to the
 * caller's callback. The card keeps a const copy of its bundle and reads the saved state only
 * while it is built, so showing a new state takes a new card.
 */
#include "economy/shop/ShopBundle.h"

#include "economy/rewards/RewardData.h"
#include "economy/rewards/display/RewardRows.h"
#include "server/save/PimloSave.h"

namespace nelka {
namespace {

/// Empty for a reward that a package card does not list.
QString AmountOnPackage(const BundleReward& reward) {
    using enum BundleRewardType;
    // The label is in hours: an amount of 120 reads as 2.
    if (reward.type == InfiniteEnergy) return Extention::ToFixFarsi(QString::number(reward.amount / 60) + " ساعت");
    const bool isPowerup = reward.type == Shuffle || reward.type == Stash || reward.type == Undo;
    return isPowerup ? "X" + Extention::ToFixFarsi(reward.amount) : QString();
}

}  // namespace

ShopBundle& ShopBundle::Make(const Node& parent, const BundleData& bundle, std::function<void()> tryPurchase) {
    const char* const look = bundle.type == ShopItemType::Package ? "ShopPackageCard" : "ShopCoinCard";
    return InstantiateFrom<ShopBundle>(look, parent, bundle, std::move(tryPurchase));
}

ShopBundle::ShopBundle(BundleData data, std::function<void()> tryPurchase) : bundle(std::move(data)) {
    // A one-time bundle whose key is already saved still gets a card, but an inactive one, so
    // callers receive a valid reference either way.
    SetActive(!(bundle.oneTime && PimloSave::KeyExists(bundle.persistentDataKey)));
    node.Set("label", int(bundle.label));
    node.Set("iconId", bundle.iconId);
    bundle.type == ShopItemType::Package ? ShowPackage() : ShowCoins();

    const Button buyButton = Child<Button>("buyButton");
    buyButton.SetText(Extention::ToFixFarsi(bundle.priceString + " تومان"));
    buyButton.OnClick(*this, std::move(tryPurchase));
}

void ShopBundle::ShowPackage() {
    Child<Label>("nameText").SetText(bundle.packageName);
    RewardRows& packageRewards = Child<RewardRows>("packageRewards");
    for (const BundleReward& reward : bundle.rewards) {
        if (reward.type == BundleRewardType::Coin) {
            // Coins have a label of their own and take no cell among the rewards. If a package
            // listed coins twice, the later amount would replace the earlier one.
            coinText.SetNumber(reward.amount);
            // Sits inside the coin branch, so a package without coins shows no such tag even when
            // it is on sale.
            if (bundle.sale) ShowTag("coinOff", Extention::ToFixFarsi(bundle.offCoinAmount));
        } else if (const QString amount = AmountOnPackage(reward); !amount.isEmpty()) {
            packageRewards.AddCell().SetUpPicture(RewardData::GetIcon(reward.type), amount);
        }
    }
}

void ShopBundle::ShowCoins() {
    // A coin card shows the first reward only.
    if (!bundle.rewards.empty()) coinText.SetNumber(bundle.rewards.front().amount);
    if (bundle.offPercentage <= 0) return;
    ShowTag("coinEvaluate", Extention::ToFixFarsi(QString::number(bundle.offPercentage) + "% تخفیف"));
}

/// A tag that only some cards wear is made when it is shown, even on a card that is not in sight yet.
void ShopBundle::ShowTag(const QString& name, const QString& text) {
    const Node tag = Child<Node>(name);
    tag.Set("active", true);
    tag.SetActive(true);
    // Looked up last, because the tag's content is made only once the tag is shown.
    Child<Label>(name + "Text").SetText(text);
}

}  // namespace nelka
