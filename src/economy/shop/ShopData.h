#pragma once

#include "economy/rewards/BundleData.h"
#include "server/storage/Collections.h"

namespace nelka {

/// A catalogue of the shop, as the server stores it.
struct BundleDatas {
    std::vector<BundleData> bundles;
    /// In Unix milliseconds; 0 when there is no sale.
    qint64 saleEndDate = 0;
};
NELKA_RECORD(BundleDatas, bundles, (saleEndDate, "sale_end_date"))

/// The catalogue that comes with the game, for when the server's cannot be read.
struct ShopData {
    std::vector<BundleData> bundles;

    static ShopData Load();
    void Check() const;
};
NELKA_RECORD(ShopData, bundles)

/// Which of the server's catalogues the remote value "shop_ab_test" asks for.
Collections::Shop CatalogueFor(const QString& abTestValue);

/// The time that a sale has left, in words.
QString SaleTimeText(int seconds, int minutes);

}  // namespace nelka
