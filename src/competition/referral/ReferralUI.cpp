/*
 * Drives the home screen's invite button: when it shows, what progress it displays and when its
 * popup opens. The state is read through ReferralManager, so SetupUi can run again at any time,
 * after a refresh event or on a call from the popup. What the player should see unasked is queued
 * as one turn with the menu.
 */
#include "competition/referral/ReferralUI.h"

#include "competition/referral/Popup_Referral.h"
#include "competition/referral/ReferralManager.h"
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "home/menu/MenuPort.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

ReferralUI::ReferralUI(MenuPort& menu) {
    EventBroker::OnRefreshReferralUI.Add(*this, &ReferralUI::SetupUi);
    Self<TapButton>().OnClick(*this, &ReferralUI::OnButtonClick);
    // Decided once, here: SetupUi redraws the text and the mark but never shows or hides the
    // button.
    SetActive(SaveAndLoadData::LevelIndex() >= ReferralManager::unlockAtLevel &&
              ReferralManager::referralUnlockedPerson() < ReferralManager::lastStep);
    SetupUi();

    menu.TakeTurn(*this, [this] {
        ReferralManager& referralManager = ServiceLocator::Find<ReferralManager>();
        referralManager.AskReferral();
        // The exchange runs only for an active button, so a hidden one leaves the flag unset.
        if (node.IsActiveSelf() && !std::exchange(referralManager.openned, true)) OnButtonClick();
        referralManager.GivePlayerReferralPrize();
    });
}

void ReferralUI::SetupUi() {
    // Steps count from 0 and -1 means none, so step 2 gives 3 reached and the text is built from
    // "5/3".
    const int reachedCount = ReferralManager::referralUnlockedPerson() + 1;
    progressText.SetText(Extention::ToFixFarsi(QString("%1/%2").arg(ReferralManager::stepCount).arg(reachedCount)));
    node.Set("prizeWaits", ReferralManager::HasStepToClaim());
}

void ReferralUI::OnButtonClick() {
    OpenOverlay<Popup_Referral>().Setup(Guard([this] { SetupUi(); }));
}

}  // namespace nelka
