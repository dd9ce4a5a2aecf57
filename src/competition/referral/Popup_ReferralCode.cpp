/*
 * Sends a friend's code to ReferralManager; acceptance closes the popup and brings up the prize,
 * refusal shows the message that came with it.
 */
#include "competition/referral/Popup_ReferralCode.h"

#include "competition/referral/Popup_Referral.h"
#include "competition/referral/ReferralManager.h"
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"

namespace nelka {

void Popup_ReferralCode::Close() {
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    Popup::Close();
    if (openPopupReferralOnClose) OpenOverlayOnTop<Popup_Referral>().Setup(EventBroker::CallOnRefreshReferralUI);
}

void Popup_ReferralCode::Submit(const QString& code) {
    ReferralManager& referralManager = ServiceLocator::Find<ReferralManager>();
    const auto onAccepted = [this, &referralManager] {
        // Closing comes first because it may open the invite popup on top; the prize then lands
        // above that one instead of beneath it.
        Close();
        referralManager.GivePlayerReferralPrize();
    };
    referralManager.UseCode(code, Guard(onAccepted),
                            Guard([this](RequestResult, const QString& message) { ShowError(message); }));
}

}  // namespace nelka
