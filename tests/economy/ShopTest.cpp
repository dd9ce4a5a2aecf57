/*
 * Checks the choice of shop catalogue, the wording of the time left in a sale, and the golden
 * reserve's limits and states.
 */
#include "economy/golden_reserve/GoldenReserveManager.h"
#include "economy/shop/ShopData.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

TEST(Shop, OnlyAValueThatNamesAnotherShopChoosesTheVariant) {
    // Case is ignored, and the default's name counts only as a whole: "shop_default_2" contains it
    // but chooses the variant.
    for (const char* value : {"", "variant", "shop_default", "SHOP_Default"}) {
        EXPECT_EQ(CatalogueFor(value), Collections::Shop::default_shop) << value;
    }
    for (const char* value : {"shop", "New_SHOP_2", "shop_default_2"}) {
        EXPECT_EQ(CatalogueFor(value), Collections::Shop::variant1_shop) << value;
    }
}

TEST(Shop, TheSaleCountsInItsLargestUnits) {
    // The arguments are seconds, then minutes. 1500 minutes are 1440 + 60, so one day, one hour
    // and no minutes; once days appear, the seconds are dropped.
    EXPECT_EQ(SaleTimeText(5, 59), "59دقیقه 5ثانیه");
    EXPECT_EQ(SaleTimeText(5, 1439), "23ساعت 59دقیقه5ثانیه");
    EXPECT_EQ(SaleTimeText(5, 1500), "1روز 1ساعت 0دقیقه");
}

using GoldenReserve = ProfileTest;

TEST_F(GoldenReserve, FillsToItsCapAndEmptiesOnANegativeAmount) {
    using enum ReserveState;
    // The steps add up on one reserve, so their order matters: 470 + 40 stops at 480. INT_MAX on
    // top of 480 must not overflow into a negative amount.
    const std::tuple<int, int, ReserveState> steps[] = {{319, 319, NotEnough}, {1, 320, InLimit},
                                                        {150, 470, InLimit},   {40, 480, FULL},
                                                        {INT_MAX, 480, FULL},  {-1, 0, NotEnough}};
    GoldenReserveManager reserve;
    for (const auto& [added, held, state] : steps) {
        reserve.AddCoin(added);
        EXPECT_EQ(reserve.GetGoldenReserveValue(), held);
        EXPECT_EQ(reserve.State(), state) << held;
    }
}

}  // namespace
}  // namespace nelka
