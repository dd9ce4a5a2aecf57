#pragma once

#include "competition/gifts/Gift.h"
#include "core/overlay/Overlay.h"

namespace nelka {

/// Shows what a redeemed gift code gives. However it is closed, the gift is claimed.
class Popup_GiftCodeReward : public Popup {
public:
    void Setup(const Reward_Config& config, const QString& giftCode, std::function<void()> onClaimed = {});
    using Popup::Close;
    void Close() override;

private:
    QString giftCode;
    std::function<void()> onClaimed;
};

}  // namespace nelka
