#pragma once

#include "competition/announcements/DeveloperAnnouncement.h"
#include "core/overlay/Overlay.h"

namespace nelka {

/// Shows the operators' announcements, one after the other.
class Popup_DeveloperAnnouncement : public Popup {
public:
    Popup_DeveloperAnnouncement();

    void Setup(AnnouncementList queue) { Announcements = std::move(queue); }
    using Popup::Close;
    void Close() override;

private:
    /// Not before the popup's turn has come: one that waits behind others has not been seen.
    void Start() override;

    void ShowAnnouncement();
    void PrepareMedia();
    void PrepareTexts();
    void AnnouncementAction();
    void ClaimReward();
    void SetLoading(bool loading);

    const Node mediaHolder = Child<Node>("mediaHolder");

    AnnouncementList Announcements;
    DeveloperAnnouncement current;
};

}  // namespace nelka
