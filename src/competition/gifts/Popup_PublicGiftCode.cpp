/*
 * Shows one public gift and claims it through GiftManager. Success closes the popup, failure shows
 * an error and leaves it open for another try, and a timer lifts the loading state in case no
 * answer comes.
 */
#include "competition/gifts/Popup_PublicGiftCode.h"

#include "competition/gifts/GiftCells.h"
#include "competition/gifts/GiftManager.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

constexpr double longestLoadingSeconds = 5;

}  // namespace

void Popup_PublicGiftCode::Setup(GiftManager& giftManager, const Gift& giftData) {
    gift = giftData;
    // From here on GiftsToShow returns nothing, even if this gift is closed unclaimed.
    giftManager.showGifts = false;
    Child<Label>("codeText").SetText(Extention::ToFixFarsi(gift.Code));
    Child<Label>("headerText").SetText(Extention::ToFixFarsi(gift.RewardConfig.PopupHeader));
    Child<RtlLabel>("popupText").SetText(gift.RewardConfig.PopupText);
    ShowGiftCells(Child<RewardRows>("rewardRows"), gift.RewardConfig);
    Child<Button>("claimButton").OnClick(*this, [this, &giftManager] { Claim(giftManager); });
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Gift_Code", "Public_Panel_Shown");
}

void Popup_PublicGiftCode::Claim(GiftManager& giftManager) {
    // Clears the error of an earlier try.
    errorText.SetActive(false);
    loading = ShowLoading();
    const auto onPaid = [this] {
        AudioManager::PlaySound_Tap();
        Close();
    };
    const auto onFailure = [this] {
        HideLoading();
        errorText.SetText(Extention::ToFixFarsi("خطا در دریافت جایزه!"));
        errorText.SetActive(true);
    };
    giftManager.ClaimPublicGift(gift, {*this, onPaid, onFailure});
}

Task Popup_PublicGiftCode::ShowLoading() {
    node.Set("loading", true);
    // Only the loading state ends after this. The claim isn't cancelled, and an answer after, say,
    // 7 seconds can still pay and close the popup.
    co_await Seconds(longestLoadingSeconds);
    HideLoading();
}

}  // namespace nelka
