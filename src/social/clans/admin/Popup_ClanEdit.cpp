/*
 * Fills the edit form from a clan's record and sends the changed terms and description to the
 * server. The popup and the request have separate lives: a save that succeeds after closing still
 * refreshes the caller's view.
 */
#include "social/clans/admin/Popup_ClanEdit.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "server/NakamaManager.h"
#include "services/analytics/BIManager.h"
#include "social/Toasts.h"
#include "social/clans/ClanIcon.h"
#include "social/clans/ClanRules.h"

namespace nelka {

void Popup_ClanEdit::Setup(const Group& group, std::function<void()> refreshInfo) {
    const ClanDetails details(group);
    Child<RtlLabel>("Clan_Name").SetText(details.name);
    Child<RtlLabel>("location").SetText(details.city);
    Child<ClanIcon>("Clan_Avatar").Show(group.AvatarUrl);
    clan_DescriptionInput.SetMaximumLength(ClanRules::maxDescriptionLength);
    // The field takes the record's own text, not details.description, which has been through
    // PlayerText for showing and would be saved back in that form.
    clan_DescriptionInput.SetText(group.Description);
    terms.Setup(group.Open.value, details.requiredLevel);
    // The id is copied, because `group` is only borrowed for this call while the button may be
    // tapped much later.
    Child<TapButton>("saveButton").OnClick(*this, [=, this, id = group.Id] { SaveChanges(id, refreshInfo); });
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_ClanEdit::SaveChanges(const QString& groupId, std::function<void()> refreshInfo) {
    const GroupUpdateData data{groupId, terms.RequiredLevel(), terms.IsPublic(), clan_DescriptionInput.Text()};
    // Only the animation touches this popup, so only that step is guarded. refreshInfo runs either
    // way and must therefore be callable after the popup has gone.
    const auto onSaved = [=, confirm = Guard([this] { Animator(node).Play("Saved"); })]() mutable {
        ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Clan", "Edit", data.IsPublic ? "Open" : "Close");
        refreshInfo();
        confirm();
    };
    // The player may close this popup before the answer; the information under it must still follow.
    NakamaManager& nakama = ServiceLocator::Find<NakamaManager>();
    nakama.UpdateGroup(data, {nakama, onSaved, [] { ShowShortMessage("ویرایش انچام نشد."); }});
}

}  // namespace nelka
