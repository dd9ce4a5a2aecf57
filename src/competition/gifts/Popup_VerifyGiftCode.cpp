/*
 * Sends the typed code to GiftManager and, if it is valid, gives way to the reward popup;
 * otherwise it stays open with an error.
 */
#include "competition/gifts/Popup_VerifyGiftCode.h"

#include "competition/gifts/GiftManager.h"
#include "competition/gifts/Popup_GiftCodeReward.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"

namespace nelka {

void Popup_VerifyGiftCode::Submit(const QString& code) {
    // The code is copied, as the answer may come after Submit has returned.
    const auto onValid = [this, code](const Reward_Config& config) {
        OpenOverlayOnTop<Popup_GiftCodeReward>().Setup(config, code);
        Close();
    };
    const auto onFailure = [this] { ShowError("کد وارد شده نامعتبر است!"); };
    ServiceLocator::Find<GiftManager>().VerifyGiftCode(code, {*this, onValid, onFailure});
}

}  // namespace nelka
