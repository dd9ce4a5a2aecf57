/*
 * Runs a reward popup in two steps with a single main button. The first press changes the popup's
 * texts, shows the rewards and opens the page; the second closes the popup and passes the rewards
 * to Popup_Reward. Two saved flags outlive it: one keeps it from opening by itself again, the
 * other records that the reward was taken.
 */
#include "home/notices/Popup_Instagram.h"

#include "core/overlay/ClientCoordinator.h"
#include "economy/rewards/display/Popup_Reward.h"
#include "economy/rewards/display/RewardRows.h"
#include "home/notices/NoticeData.h"
#include "platform/os/Os.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

const QString shownKey = "POPUP-INSTAGRAM-HAS-BEEN-SHOWN";
const QString rewardedKey = "POPUP-INSTAGRAM-HAS-BEEN-REWARDED";

}  // namespace

Popup_Instagram::Popup_Instagram() {
    // The exchange returns the old value and leaves true behind, so the first press sees false and
    // opens the page, and later ones claim. The flag belongs to this popup, so closing it before
    // the claim starts again from the first step.
    Child<Button>("mainButton").OnClick(*this, [this] { std::exchange(instaOpenned, true) ? Claim() : OpenPage(); });
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_Instagram::ShowIfDue() {
    // The index counts from 0 and the unlock level from 1. With an unlock level of 32, index 30 is
    // level 31 and returns, while index 31 goes on.
    if (SaveAndLoadData::LevelIndex() + 1 < NoticeData::Load().instagramUnlockLevel) return;
    if (!PimloSave::Load(shownKey, false)) OpenOverlay<Popup_Instagram>().Setup();
}

bool SocialPageRewarded() {
    return PimloSave::Load(rewardedKey, false);
}

void Popup_Instagram::Setup(const Node& settingsButton) {
    // Saved on every opening, so a player who came by way of the settings does not get the popup
    // unasked later.
    PimloSave::Save(shownKey, true);
    instagramButton = settingsButton;
}

void Popup_Instagram::OpenPage() {
    const NoticeData data = NoticeData::Load();
    Child<Node>("headerText").SetActive(false);
    Child<RtlLabel>("buttonInfoText")
        .SetText("جایزه‌ات آمادست. بزن روی دکمه تا دریافتش کنی!");
    Child<Label>("buttonText").SetText(Extention::ToFixFarsi("دریافت"));
    Child<Node>("rewardSection").SetActive(true);
    Child<RewardRows>("rewardRows").Show(data.instagramRewards);
    Os::OpenUrl(data.instagramURL);
}

void Popup_Instagram::Claim() {
    // Copies the node instead of capturing `this`, because the popup is closed before Popup_Reward
    // can call back.
    const auto markAsTaken = [settingsButton = instagramButton] {
        PimloSave::Save(rewardedKey, true);
        settingsButton.SetActive(false);
    };
    Close();
    OpenOverlayOnTop<Popup_Reward>().Setup(NoticeData::Load().instagramRewards, Extention::ToFixFarsi("جایزه شما"),
                                           "Others", markAsTaken);
}

}  // namespace nelka
