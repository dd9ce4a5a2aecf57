/*
 * Wires up the settings popup: the constructor leaves sound and auto-save to child behaviours and
 * binds the remaining buttons to the handlers below. Enabling the popup also decides whether the
 * Instagram reward is offered. The handlers lead on to the support mail or to another popup.
 */
#include "core/settings/Popup_Settings.h"

#include "competition/gifts/Popup_VerifyGiftCode.h"
#include "competition/referral/Popup_Referral.h"
#include "core/EventBroker.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/settings/AutoSaveSection.h"
#include "core/settings/SliderTrunOn_Animation.h"
#include "core/settings/Support.h"
#include "core/startup/GameInitializer.h"
#include "home/notices/NoticeData.h"
#include "home/notices/Popup_Instagram.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

// A level number counted from 1, so index 19 is the first that passes: 19 + 1 >= 20.
constexpr int instagramUnlockLevel = 20;

bool OffersInstagramReward() {
    return SaveAndLoadData::LevelIndex() + 1 >= instagramUnlockLevel && !SocialPageRewarded();
}

}  // namespace

Popup_Settings::Popup_Settings() {
    // The two switches differ just in the key they flip. The keys record "off", so a switch shows
    // on while its key is not switched off.
    Child<SliderTrunOn_Animation>("musicSwitch", AudioManager::musicOffKey);
    Child<SliderTrunOn_Animation>("sfxSwitch", AudioManager::sfxOffKey);
    Child<AutoSaveSection>("autoSaveSection");
    Child<Button>("supportButton").OnClick(*this, &Popup_Settings::SupportButton);
    Child<Button>("inviteButton").OnClick(*this, &Popup_Settings::InviteButton);
    Child<Button>("giftCodeButton").OnClick(*this, &Popup_Settings::GiftCodeButton);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    instagramButton.OnClick(*this, &Popup_Settings::InstagramButton);
    // Needs a living GameInitializer: without one, Instance() throws and the popup cannot be
    // built.
    Child<Label>("versionText").SetText(GameInitializer::Instance().gameData.VersionCaption());
}

void Popup_Settings::OnEnable() {
    EventBroker::CallOnChangeTouch(1);
    // Asked again at each enabling, so the button can appear once the player has reached the
    // level, without a new popup object.
    if (OffersInstagramReward()) instagramButton.SetActive(true);
}

void Popup_Settings::OnDisable() {
    AudioManager::PlaySound_Tap();
    EventBroker::CallOnChangeTouch(-1);
}

void Popup_Settings::Close() {
    AudioManager::PlaySound_Tap();
    EventBroker::CallOnChangeTouch(-1);
    Popup::Close();
}

void Popup_Settings::SupportButton() {
    AudioManager::PlaySound_Tap();
    Support::OpenMail();
}

void Popup_Settings::InviteButton() {
    AudioManager::PlaySound_Tap();
    // The settings stay active beneath this popup. The function itself is passed, for the referral
    // popup to call, not its result.
    OpenOverlayOnTop<Popup_Referral>().Setup(EventBroker::CallOnRefreshReferralUI);
}

void Popup_Settings::InstagramButton() {
    // Hidden first, so the settings do not stay on view beneath the new popup.
    SetActive(false);
    OpenOverlayOnTop<Popup_Instagram>().Setup(instagramButton);
}

void Popup_Settings::GiftCodeButton() {
    SetActive(false);
    OpenOverlayOnTop<Popup_VerifyGiftCode>();
}

}  // namespace nelka
