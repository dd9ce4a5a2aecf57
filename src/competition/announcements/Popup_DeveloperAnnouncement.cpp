/*
 * Plays a queue of announcements in a single popup. ShowAnnouncement takes the next entry out of
 * the queue into current, and the two Prepare methods fill the view from it. Both buttons lead
 * back there, the action button by way of a link or a gift claim, until the queue is empty and the
 * popup closes. Setup has to fill the queue before Start runs, or the popup closes at once.
 */
#include "competition/announcements/Popup_DeveloperAnnouncement.h"

#include "competition/announcements/AnnouncementMedia.h"
#include "competition/gifts/GiftManager.h"
#include "competition/gifts/Popup_GiftCodeReward.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "platform/os/Os.h"
#include "social/Toasts.h"

namespace nelka {

Popup_DeveloperAnnouncement::Popup_DeveloperAnnouncement() {
    Child<TapButton>("actionButton").OnClick(*this, &Popup_DeveloperAnnouncement::AnnouncementAction);
    Child<TapButton>("closeButton").OnClick(*this, &Popup_DeveloperAnnouncement::ShowAnnouncement);
}

void Popup_DeveloperAnnouncement::Start() {
    AudioManager::PlaySound_Tap();
    ShowAnnouncement();
}

void Popup_DeveloperAnnouncement::Close() {
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

void Popup_DeveloperAnnouncement::ShowAnnouncement() {
    if (Announcements.empty()) return Close();
    current = std::move(Announcements.front());
    Announcements.erase(Announcements.begin());

    const bool comesBack = current.type == AnnouncementType::ShownTillTakenDown;
    node.Set("skippable", comesBack);
    // Counts as seen before the player has reacted, so it isn't queued again even if the game is
    // killed here. The kind that comes back is not recorded.
    if (!comesBack) SeenDeveloperAnnouncements::Add(current.ID);
    SetLoading(false);
    PrepareMedia();
    PrepareTexts();
}

void Popup_DeveloperAnnouncement::PrepareMedia() {
    using enum AnnouncementMediaType;
    const bool hasMedia = current.mediaType == Image || current.mediaType == Video;
    node.Set("hasMedia", hasMedia);
    mediaHolder.DestroyChildren();
    if (hasMedia) Instantiate<AnnouncementMedia>(mediaHolder, current);
}

void Popup_DeveloperAnnouncement::PrepareTexts() {
    node.Set("title", Extention::ToFixFarsi(current.Title));
    Child<RtlLabel>("DescriptionText").SetText(current.Message);
    Child<ScrollList>("descriptionList").SetOffset(0);
    node.Set("buttonText",
             Extention::ToFixFarsi(current.LinkButtonLabel.isEmpty() ? "ادامه" : current.LinkButtonLabel));
}

void Popup_DeveloperAnnouncement::AnnouncementAction() {
    // A link wins over a gift code. The claim returns early because its answer decides when the
    // next announcement comes.
    if (!current.Link.isEmpty()) {
        Os::OpenUrl(current.Link);
    } else if (!current.GiftCode.isEmpty()) {
        return ClaimReward();
    }
    ShowAnnouncement();
}

void Popup_DeveloperAnnouncement::ClaimReward() {
    SetLoading(true);
    const auto onValid = [this](const Reward_Config& config) {
        // Not SetLoading(false): closeWithBackButton stays false until ShowAnnouncement runs, and
        // current keeps this gift code while the reward is shown.
        node.Set("loading", false);
        OpenOverlayOnTop<Popup_GiftCodeReward>().Setup(config, current.GiftCode, Guard([this] { ShowAnnouncement(); }));
    };
    const auto onFailure = [this] {
        ShowAnnouncement();
        ShowShortMessage("خطا در دریافت جایزه!");
    };
    ServiceLocator::Find<GiftManager>().VerifyGiftCode(current.GiftCode, {*this, onValid, onFailure});
}

void Popup_DeveloperAnnouncement::SetLoading(bool loading) {
    node.Set("loading", loading);
    closeWithBackButton = !loading;
}

}  // namespace nelka
