/*
 * Loads and checks the catalogue that ships with the game, maps a test value to a server
 * collection and words the time a sale has left.
 */
#include "economy/shop/ShopData.h"

#include "engine/Assets.h"

namespace nelka {

ShopData ShopData::Load() {
    return LoadContent<ShopData>("shop.json");
}

void ShopData::Check() const {
    for (const BundleData& bundle : bundles) {
        Require(bundle.price > 0 && !bundle.rewards.empty(), bundle.productId, "needs a price and rewards");
        // ShopBundle looks this key up to hide a one-time bundle that the player already has.
        Require(!bundle.oneTime || !bundle.persistentDataKey.isEmpty(), bundle.productId, "needs a persistentDataKey");
    }
}

Collections::Shop CatalogueFor(const QString& abTestValue) {
    const QString value = abTestValue.toLower();
    // Letter case does not matter. A value without "shop" in it gets the default catalogue, just
    // as "shop_default" does.
    const bool isVariant = value.contains("shop") && value != "shop_default";
    return isVariant ? Collections::Shop::variant1_shop : Collections::Shop::default_shop;
}

QString SaleTimeText(int seconds, int minutes) {
    const auto part = [](int number, const char* unit) { return QString::number(number) + unit; };
    // `minutes` is the whole time left, not the part within an hour: 1500 makes 25 hours, worded
    // as 1 day, 1 hour and 0 minutes, without seconds.
    const int hours = minutes / 60;
    if (hours <= 0) return part(minutes % 60, "دقیقه ") + part(seconds % 60, "ثانیه");
    if (hours > 23) return part(hours / 24, "روز ") + part(hours % 24, "ساعت ") + part(minutes % 60, "دقیقه");
    return part(hours, "ساعت ") + part(minutes % 60, "دقیقه") + part(seconds % 60, "ثانیه");
}

}  // namespace nelka
