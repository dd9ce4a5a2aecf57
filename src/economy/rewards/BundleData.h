#pragma once

#include "economy/rewards/BundleReward.h"

namespace nelka {

enum class ShopItemType { None, Coin, Package };
NELKA_ENUM(ShopItemType, None, Coin, Package)

/// The ribbon on a shop card.
enum class ShopItemLabel { None, SpecialOffer, Popular, Sale, BestOffer };
NELKA_ENUM(ShopItemLabel, None, SpecialOffer, Popular, Sale, BestOffer)

/// The kind of screen that sells a bundle.
enum class BundleType { Offer, Shop, Others };
NELKA_ENUM(BundleType, Offer, Shop, Others)

/// Rewards that are sold or given together, as the server stores them and a designer authors them.
struct BundleData {
    QString persistentDataKey;  ///< Marks a one-time bundle as bought; offers keep their own state under it.
    QString productId;
    int price = 0;  ///< In Toman; 0 is free.
    QString priceString;
    RewardList rewards;
    int offCoinAmount = 0;  ///< The former coin amount of a package on sale.
    int offPercentage = 0;
    ShopItemType type = ShopItemType::None;
    ShopItemLabel label = ShopItemLabel::None;
    int firstOrder = 0;
    int secondOrder = 0;  ///< A package's place once the shop shows more options.
    int iconId = 0;
    QString packageName;
    BundleReward additionalReward;
    bool oneTime = false;
    bool sale = false;
    int ChestRewardNumber = 0;  ///< So many leading rewards are shown together in one chest.
};
NELKA_RECORD(BundleData, persistentDataKey, productId, price, priceString, rewards, offCoinAmount, offPercentage, type,
             label, firstOrder, secondOrder, iconId, packageName, additionalReward, oneTime, sale, ChestRewardNumber)

}  // namespace nelka
