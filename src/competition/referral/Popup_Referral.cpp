/*
 * Shows the referral code, a progress bar and a card for each step. Setup draws the stored code at
 * once and asks the server for news; OnLoaded then redraws from what ReferralManager has stored,
 * as the popup keeps no figures of its own. A tap on a claimable card opens the prize popup, whose
 * closing claims the step and closes this one too. Claiming and entering a code both leave through
 * Close, which runs onPopupClose.
 */
#include "competition/referral/Popup_Referral.h"

#include "competition/referral/Popup_ReferralCode.h"
#include "competition/referral/Popup_ReferralCodePrize.h"
#include "competition/referral/ReferralManager.h"
#include "core/Call.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/rewards/display/RewardRows.h"
#include "social/Toasts.h"

namespace nelka {

/// The card of one step.
class ReferralItem : public Behaviour {
public:
    // A claimed step isn't claimable either, so its card is marked and can't be pressed.
    void Show(const RewardList& rewards, bool isClaimed, bool isClaimable) {
        rewardRows.Show(rewards);
        node.Set("claimed", isClaimed);
        Self<Button>().SetInteractable(isClaimable);
    }

private:
    RewardRows& rewardRows = Child<RewardRows>("rewardRows");
};

Popup_Referral::Popup_Referral()
    : referralManager(ServiceLocator::Find<ReferralManager>()), referralItems(Children<ReferralItem>("itemButton")) {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    inviteButton.OnClick(*this, &Popup_Referral::OnInviteButtonClick);
    submitButton.OnClick(*this, &Popup_Referral::OnSubmitCodeButtonClick);
    for (int step = 0; step < ReferralManager::stepCount; ++step) {
        // step is copied, so each card keeps its own number. at() throws if the layout has fewer
        // cards than steps.
        As<TapButton>(referralItems.at(step)->node).OnClick(*this, [this, step] { onItemClaimClick(step); });
    }
}

void Popup_Referral::Setup(std::function<void()> onPopupClose) {
    this->onPopupClose = std::move(onPopupClose);
    loadingText.SetText(Extention::ToFixFarsi("درحال بارگذاری اطلاعات"));
    submitButton.SetActive(ReferralManager::IsCodeEntryOpen());
    // The code from an earlier load, if there is one, shows while the request runs, and stays if
    // it fails.
    ShowCode();
    referralManager.Refresh({*this, [this] { OnLoaded(); }, [this] { OnLoadFailed(); }});
}

void Popup_Referral::Close() {
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    Popup::Close();
    Call(onPopupClose);
}

void Popup_Referral::OnLoaded() {
    node.Set("status", "ready");
    ShowCode();
    UpdateProgress();
}

void Popup_Referral::OnLoadFailed() {
    node.Set("status", "failed");
    loadingText.SetText(Extention::ToFixFarsi("خطا در بارگذاری اطلاعات!"));
}

/// Unshaped: a friend types it as it stands.
void Popup_Referral::ShowCode() {
    const QString code = ReferralManager::playerReferralCode();
    referralCodeSection.SetActive(!code.isEmpty());
    referralCodeText.SetText(code);
}

void Popup_Referral::UpdateProgress() {
    const ReferralManager::ClaimedSteps claimed = ReferralManager::referralClaimedPersonList();
    for (int step = 0; step < ReferralManager::stepCount; ++step) {
        referralItems[step]->Show(referralManager.data.stepRewards[step], claimed[step],
                                  ReferralManager::CanClaim(step));
    }
    // The cast keeps the fraction: with a lastStep of 4, 2 gives 0.5 where whole numbers would
    // give 0.
    progressBar.SetValue(double(ReferralManager::referralUnlockedPerson()) / ReferralManager::lastStep);
}

void Popup_Referral::OnInviteButtonClick() {
    const QString code = ReferralManager::playerReferralCode();
    if (code.isEmpty()) return;
    referralManager.Share(code);
    ShowShortMessage("متن دعوت کپی شد؛ برای دوستت بفرست!");
}

void Popup_Referral::OnSubmitCodeButtonClick() {
    Close();
    // Asked again, as the button's state dates from Setup.
    if (ReferralManager::IsCodeEntryOpen()) OpenOverlayOnTop<Popup_ReferralCode>().Setup(true);
}

void Popup_Referral::onItemClaimClick(int step) {
    if (!ReferralManager::CanClaim(step)) return;
    // Nothing is claimed until the prize popup closes. ClaimStep checks the step again, so a
    // second prize popup for it pays nothing.
    const auto claim = [this, step] {
        referralManager.ClaimStep(step);
        Close();
    };
    OpenOverlayOnTop<Popup_ReferralCodePrize>().Setup(referralManager.data.stepRewards[step], Guard(claim));
}

}  // namespace nelka
