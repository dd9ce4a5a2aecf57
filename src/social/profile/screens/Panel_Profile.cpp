/*
 * Fills the profile popup for the player's own card or someone else's. Both ways end in Show,
 * which writes the card into the children; ShowOwn first builds a card from local values, and
 * afterwards adds the id and a badge count. It runs again through the callback given to the edit
 * popup, so that changes appear.
 */
#include "social/profile/screens/Panel_Profile.h"

#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "platform/os/Os.h"
#include "social/Toasts.h"
#include "social/clans/ClanManager.h"
#include "social/profile/BadgeStats.h"
#include "social/profile/ProfileManager.h"
#include "social/profile/screens/Popup_ProfileEdit.h"
#include "social/report/Popup_Report.h"

namespace nelka {

Panel_Profile::Panel_Profile() {
    Child<TapButton>("copyButton").OnClick(*this, &Panel_Profile::CopyID);
    // The id is read at the tap, so the button reports whoever was shown last.
    Child<TapButton>("reportButton").OnClick(*this, [this] { Popup_Report::Open(playerId); });
    Child<TapButton>("editProfileButton").OnClick(*this, [this] {
        OpenOverlayOnTop<Popup_ProfileEdit>().Setup(Guard([this] { ShowOwn(); }));
    });
}

void Panel_Profile::Setup(std::function<void()> onPanelClosed) {
    onPopupClosed = std::move(onPanelClosed);
    Setup(PlayerCard::Own());
}

void Panel_Profile::Setup(const PlayerCard& player) {
    player.isSelf ? ShowOwn() : Show(player);
    // Must follow the line above: Show sets playerId, which is empty until then.
    PlaceClanOfPlayer(Child<Node>("groupInfoPanel"), playerId);
}

void Panel_Profile::ShowOwn() {
    PlayerCard player = PlayerCard::Own();
    for (const ProfileStats stat : EnumValues<ProfileStats>()) {
        // Own() leaves the statistics empty, and Show would print 0 for each.
        player.stats[stat] = ServiceLocator::Find<ProfileManager>().GetStat(stat);
    }
    Show(player);
    Child<Label>("userIdText").SetText(player.id);
    Child<Node>("diziBadge").Set("count", ServiceLocator::Find<StatManager>().LoadStat(BadgeStats::Dizi, true));
}

void Panel_Profile::Show(const PlayerCard& player) {
    playerId = player.id;
    node.Set("isSelf", player.isSelf);
    Child<AvatarView>("avatar").Show(player);
    Child<RtlLabel>("profileName").SetText(player.name);
    Child<Label>("levelText").SetText(QString("مرحله\n%1").arg(player.levelNumber));
    // Labels are found by the enum's names, so a new or renamed statistic needs a child of that
    // name.
    for (const ProfileStats stat : EnumValues<ProfileStats>())
        Child<Label>(EnumName(stat)).SetNumber(player.Stat(stat));
}

void Panel_Profile::CopyID() {
    Os::CopyToClipboard(playerId);
    ShowShortMessage("شناسه کپی شد");
}

}  // namespace nelka
