#pragma once

#include "engine/Record.h"

namespace nelka {

/// What the server puts into the promotion slot.
struct PromotionData {
    /// The slot shows this sponsor; otherwise it offers the coin ad.
    bool active = false;
    QString title;
    QString promotionText;
    QString iconURL;
    QString bannerURL;
    QString targetURL;
    QString torvikIconURL;
};
NELKA_RECORD(PromotionData, active, title, promotionText, iconURL, bannerURL, targetURL, torvikIconURL)

}  // namespace nelka
