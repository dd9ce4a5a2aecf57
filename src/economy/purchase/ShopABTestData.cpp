/*
 * Nothing is cached here: each call asks BIManager again, and so does each TestedBundle::Sold().
 */
#include "economy/purchase/ShopABTestData.h"

#include "core/ServiceLocator.h"
#include "services/analytics/BIManager.h"

namespace nelka {

ShopABTestData ShopABTestData::Current() {
    return ServiceLocator::Find<BIManager>()
        .GetRemoteConfigsValue<ShopABTestData>("shop_ab_test")
        .value_or(ShopABTestData());
}

}  // namespace nelka
