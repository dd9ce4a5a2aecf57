/*
 * Declares the invite popup, which reads its figures from ReferralManager and leaves the drawing
 * of each card to a ReferralItem.
 */
#pragma once

#include "core/audio/TapButton.h"
#include "core/overlay/Overlay.h"

namespace nelka {

class ReferralItem;
class ReferralManager;

/// The player's code to hand to friends, and the rewards for those who have entered it.
class Popup_Referral : public Popup {
public:
    Popup_Referral();

    // Also starts the server request, whose answer ends in OnLoaded or OnLoadFailed.
    void Setup(std::function<void()> onPopupClose);
    using Popup::Close;
    void Close() override;

private:
    void OnLoaded();
    void OnLoadFailed();
    void ShowCode();
    void UpdateProgress();
    void OnInviteButtonClick();
    void OnSubmitCodeButtonClick();
    void onItemClaimClick(int step);

    ReferralManager& referralManager;
    // The index is the step, from 0, and there must be at least stepCount cards.
    const std::vector<ReferralItem*> referralItems;
    const Label referralCodeText = Child<Label>("referralCodeText");
    const Node referralCodeSection = Child<Node>("referralCodeSection");
    const Slider progressBar = Child<Slider>("progressBar");
    const Label loadingText = Child<Label>("loadingText");
    const TapButton inviteButton = Child<TapButton>("inviteButton");
    const Button submitButton = Child<Button>("submitButton");

    // Empty until Setup; Close runs it after the popup's own closing.
    std::function<void()> onPopupClose;
};

}  // namespace nelka
