/*
 * Waits for a turn at the menu, then opens unclaimed rewards, public gifts and announcements, in
 * that order. Gifts have a second trigger, since their list may arrive after that turn;
 * announcements have only the first.
 */
#include "competition/gifts/GiftUI.h"

#include "competition/announcements/Popup_DeveloperAnnouncement.h"
#include "competition/gifts/GiftManager.h"
#include "competition/gifts/Popup_GiftCodeReward.h"
#include "competition/gifts/Popup_PublicGiftCode.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "home/menu/MenuPort.h"

namespace nelka {

GiftUI::GiftUI(MenuPort& menu) : giftManager(ServiceLocator::Find<GiftManager>()) {
    giftManager.onGiftCodeRecieved.Add(*this, [this, &menu] { menu.TakeTurn(*this, [this] { ShowPublicGifts(); }); });
    menu.TakeTurn(*this, [this] {
        ShowUnclaimedGifts();
        ShowPublicGifts();
        CheckDeveloperAnnouncement();
    });
}

void GiftUI::ShowUnclaimedGifts() {
    for (const auto& [code, config] : GiftManager::UnclaimedGifts()) {
        OpenOverlay<Popup_GiftCodeReward>().Setup(config, code);
    }
}

void GiftUI::ShowPublicGifts() {
    // The list is made once, before the first Setup turns showGifts off, so the whole batch opens
    // and a second turn adds nothing.
    for (const Gift& gift : giftManager.GiftsToShow()) OpenOverlay<Popup_PublicGiftCode>().Setup(giftManager, gift);
}

void GiftUI::CheckDeveloperAnnouncement() {
    using enum AnnouncementScope;
    const QString name = ClassNameOf(typeid(Popup_DeveloperAnnouncement));
    QStringList& shownPopups = ClientCoordinator::Instance()->ShownPopups;
    if (shownPopups.contains(name)) return;
    AnnouncementList queue = giftManager.AnnouncementsToShow({Special, Personal, Public}, AnnouncementMode::Auto);
    // Returns before the name is noted, so an empty queue doesn't use up the one showing.
    if (queue.empty()) return;
    shownPopups << name;
    OpenOverlay<Popup_DeveloperAnnouncement>().Setup(std::move(queue));
}

}  // namespace nelka
