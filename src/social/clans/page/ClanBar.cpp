/*
 * Shows the clan's icon, name and online count; Setup must run before a tap, as it stores the
 * groupid that the tap opens.
 */
#include "social/clans/page/ClanBar.h"

#include "core/ServiceLocator.h"
#include "server/NakamaManager.h"
#include "social/clans/ClanIcon.h"
#include "social/clans/ClanRules.h"
#include "social/clans/information/Popup_information.h"

namespace nelka {

ClanBar::ClanBar() {
    Self<TapButton>().OnClick(*this, [this] { Popup_information::Open(groupid); });
}

void ClanBar::Setup(const Group& group) {
    bool isNumber = false;
    // The number is dropped, as the conversion just tests the text: "12" goes to IconOf, while
    // text that is empty or no number gets the default icon.
    group.AvatarUrl.toInt(&isNumber);
    const ClanContent& content = ClanContent::Get();
    Child<ClanIcon>("iconGroup").Show(isNumber ? content.IconOf(group.AvatarUrl) : content.defaultIcon);
    Child<RtlLabel>("groupName").SetText(ClanDetails(group).name);
    groupid = group.Id;
    // Shows nobody online until the server answers, so a count from an earlier clan does not
    // linger.
    UpdateOnlineUsers(0);
    ServiceLocator::Find<NakamaManager>().OnlineUser(groupid, {*this, [this](int count) { UpdateOnlineUsers(count); }});
}

void ClanBar::UpdateOnlineUsers(int count) {
    node.Set("online", count > 0);
    onlineUsersText.SetText(count > 0 ? QString("آنلاین: %1 نفر").arg(count) : "هیچکسی آنلاین نیست.");
}

}  // namespace nelka
