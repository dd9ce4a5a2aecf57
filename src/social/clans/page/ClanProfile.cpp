/*
 * Fills a list row from a Group once, in the constructor; a tap opens Popup_information for that
 * clan.
 */
#include "social/clans/page/ClanProfile.h"

#include "social/clans/ClanIcon.h"
#include "social/clans/ClanRules.h"
#include "social/clans/information/Popup_information.h"

namespace nelka {

ClanProfile::ClanProfile(const Group& group) {
    const ClanDetails details(group);
    Child<ClanIcon>("GroupAvatar").Show(group.AvatarUrl);
    Child<RtlLabel>("GroupName").SetText(details.name);
    Child<Label>("Desc").SetText(Extention::ToFixFarsi(details.description));
    Child<RtlLabel>("City").SetText(details.city);
    Child<Label>("Capacity").SetText(details.capacityText);
    node.Set("isOpen", group.Open.value);
    // The id is copied, because the tap comes after the constructor, when the group reference may
    // be gone.
    Self<TapButton>().OnClick(*this, [id = group.Id] { Popup_information::Open(id); });
}

}  // namespace nelka
