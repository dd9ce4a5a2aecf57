/*
 * Displays the given reward, while closing pays whatever GiftManager has stored under the same
 * code.
 */
#include "competition/gifts/Popup_GiftCodeReward.h"

#include "competition/gifts/GiftCells.h"
#include "competition/gifts/GiftManager.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"

namespace nelka {

void Popup_GiftCodeReward::Setup(const Reward_Config& config, const QString& giftCode,
                                 std::function<void()> onClaimed) {
    this->giftCode = giftCode;
    this->onClaimed = std::move(onClaimed);
    ShowGiftCells(Child<RewardRows>("rewardRows"), config);
    Child<Button>("claimButton").OnClick(*this, [this] { Close(); });
}

void Popup_GiftCodeReward::Close() {
    // Close can be called again while the popup is on its way out; without this, onClaimed would
    // be handed on twice.
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    ServiceLocator::Find<GiftManager>().ClaimGift(giftCode);
    Popup::Close(onClaimed);
}

}  // namespace nelka
