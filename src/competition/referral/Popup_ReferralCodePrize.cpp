/*
 * Shows the rewards it is given and leaves the paying to the callback.
 */
#include "competition/referral/Popup_ReferralCodePrize.h"

#include "core/Call.h"
#include "core/audio/AudioManager.h"

namespace nelka {

Popup_ReferralCodePrize::Popup_ReferralCodePrize() {
    Child<Button>("okButton").OnClick(*this, [this] { Close(); });
}

void Popup_ReferralCodePrize::Setup(const RewardList& rewards, std::function<void()> onTaken) {
    this->onTaken = std::move(onTaken);
    rewardRows.Show(rewards);
    rewardRows.PopIn();
}

void Popup_ReferralCodePrize::Close() {
    // Without this, a second Close while the popup is closing would run onTaken again.
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    Popup::Close();
    Call(onTaken);
}

}  // namespace nelka
