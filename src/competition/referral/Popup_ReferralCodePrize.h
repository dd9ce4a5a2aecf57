#pragma once

#include "core/overlay/Overlay.h"
#include "economy/rewards/display/RewardRows.h"

namespace nelka {

/// Shows the prize of a referral step or of an entered code. However it is closed, the prize is taken.
class Popup_ReferralCodePrize : public Popup {
public:
    Popup_ReferralCodePrize();

    void Setup(const RewardList& rewards, std::function<void()> onTaken);
    using Popup::Close;
    void Close() override;

private:
    RewardRows& rewardRows = Child<RewardRows>("rewardRows");

    std::function<void()> onTaken;
};

}  // namespace nelka
