#pragma once

#include "core/overlay/Overlay.h"
#include "economy/rewards/BundleData.h"

namespace nelka {

struct BundleDatas;
class SaleTimer;
class ShopBundle;

/// The shop: packages and coins from the server's catalogue, or from the game's own when that cannot be read.
/// It needs no setting up: `OpenOverlay<Panel_Shop>()`.
class Panel_Shop : public Panel {
public:
    Panel_Shop();

private:
    void OnEnable() override;
    void GetShopData();
    void OnlineShopResult(const BundleDatas& catalogue);
    void BuildCards();
    ShopBundle& MakeCard(const Node& parent, const BundleData& bundle);
    void ShowMoreOptions();
    void ShowSecondRow();
    void TryPurchase(const BundleData& bundle);
    void OnPurchaseDone(bool success);

    std::vector<BundleData> bundles;
    std::vector<ShopBundle*> packageObjects;
    /// The player has asked for more options since the shop opened.
    bool isExpanded = false;
    SaleTimer& saleTimer;
    const ScrollList content = Child<ScrollList>("content");
    const Node loading = Child<Node>("loading");
    const Node packageContainer = Child<Node>("packageContainer");
    const Node firstCoinRow = Child<Node>("firstCoinRow");
    const Node secondCoinRow = Child<Node>("secondCoinRow");
    const Button showMoreButton = Child<Button>("showMoreButton");
};

}  // namespace nelka
