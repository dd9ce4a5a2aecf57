/*
 * Confirms leaving a clan in two steps: it lists the members to learn the player's present role,
 * then removes the clan for a leader or leaves it for anyone else. The node's "isLeader" records
 * which warning is on display.
 */
#include "social/clans/admin/Popup_LeaveGroup.h"

#include "core/ServiceLocator.h"
#include "server/NakamaManager.h"
#include "social/Toasts.h"
#include "social/clans/ClanManager.h"
#include "social/clans/ClanRules.h"

namespace nelka {

void Popup_LeaveGroup::Setup(const QString& id, GroupState playerState) {
    groupId = id;
    node.Set("isLeader", playerState == GroupState::Leader);
    confirmButton.OnClick(*this, &Popup_LeaveGroup::OnConfirm);
    for (const char* name : {"cancelButton", "closeButton"}) Child<TapButton>(name).OnClick(*this, [this] { Close(); });
}

/// The player's role is read afresh: it may have changed since the list was shown.
void Popup_LeaveGroup::OnConfirm() {
    NakamaManager& nakama = ServiceLocator::Find<NakamaManager>();
    const auto leave = [this, playerId = nakama.UserID()](const std::vector<GroupUser>& users) {
        const GroupUser* const own = ClanRules::FindUser(users, playerId);
        // A player who is no longer on the list has no role to act on, so this is handled like a
        // failed request.
        own ? LeaveAs(own->state) : OnFailure();
    };
    // Blocks a second tap while requests run. Each path that leaves the popup open has to enable
    // the button again.
    confirmButton.SetInteractable(false);
    nakama.ListGroupUsers(groupId, {*this, leave, [this] { OnFailure(); }});
}

void Popup_LeaveGroup::LeaveAs(GroupState state) {
    const bool isLeader = state == GroupState::Leader;
    // The player became leader after the popup was filled. This tap only switches the warning; the
    // next one lists the members again and then removes the clan.
    if (isLeader && !node.Get("isLeader").toBool()) {
        // Nobody deletes a clan without having read the warning.
        node.Set("isLeader", true);
        return confirmButton.SetInteractable(true);
    }
    ClanManager& clanManager = ServiceLocator::Find<ClanManager>();
    const Reply<> reply{*this, [this] { Close(); }, [this] { OnFailure(); }};
    isLeader ? clanManager.RemoveGroup(groupId, reply) : clanManager.LeaveGroup(groupId, reply);
}

void Popup_LeaveGroup::OnFailure() {
    confirmButton.SetInteractable(true);
    ShowConnectionFailure();
}

}  // namespace nelka
