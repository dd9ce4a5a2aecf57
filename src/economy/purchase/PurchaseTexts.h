#pragma once

#include "economy/rewards/BundleData.h"

namespace nelka {

/// The bundle's price with its unit, shaped for a buy button.
QString PriceText(const BundleData& bundle);

/// Tells the player for a second that the purchase failed.
void ShowPurchaseFailed();

}  // namespace nelka
