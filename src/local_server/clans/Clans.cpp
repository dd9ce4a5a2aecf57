/*
 * Decides who may enter, leave and run a clan, and carries the outcome to the membership list, the
 * chat, the lives and the sockets. Roles compare by rank, with Leader lowest and Applicant
 * highest, so "<=" means "at least as high in rank". Enrol is the one way into a clan and Dismiss
 * the way out of one that goes on existing; Withdraw ends an application. A player may apply to
 * several clans but belong to one, which RequireNoClan and Enrol keep up together. Orders by
 * officers start with RequireOfficer.
 */
#include "local_server/clans/Clans.h"

#include "local_server/accounts/Accounts.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"
#include "local_server/chat/Sockets.h"
#include "local_server/clans/Lives.h"

#include <algorithm>

namespace nelka::local {

void Clans::Found(const Group& group, const Account& founder) {
    RequireNoClan(founder.id);
    // Add reports failure when the name is taken. The founder is enrolled only after it, as the
    // leader's entry needs the group to exist.
    RefuseUnless(groups.Add(group), ErrorCode::Taken, "Group name is in use.");
    Enrol(group.id, founder.id, Role::Leader);
}

void Clans::Join(const QString& groupId, const Account& player) {
    const Group group = groups.Get(groupId);
    const std::optional<Role> role = groups.RoleOf(groupId, player.id);
    // A member, or an applicant to a clan that is still closed, gets no second entry or request.
    // An applicant goes on only if the clan has opened since, and then enters directly.
    if (role && !(role == Role::Applicant && group.open)) {
        return;
    }
    RequireNoClan(player.id);
    RequireInput(!group.IsFull(), "Group is full.");
    // A level that is missing or 0 counts as 1, so a clan asking for level 1 takes everybody, and
    // one asking for 20 refuses a player at 19.
    RefuseUnless(std::max<std::int64_t>(player.Number("level_number"), 1) >= group.requiredLevel, ErrorCode::NotNow,
                 "Your level is too low for this group.");
    if (group.open) {
        Enrol(groupId, player.id, Role::Member);
        chat.Announce(groupId, MessageCode::Joined, player);
    } else {
        Apply(group, player);
    }
}

void Clans::Leave(const QString& groupId, const Account& player) {
    if (!groups.IsMember(groupId, player.id)) {
        // Someone who only applied takes the application back this way.
        Withdraw(groupId, player.id);
    } else if (IsOnlyLeader(groupId, player.id)) {
        // A lone leader's leaving deletes the clan. With others in it, the leader must first
        // promote a second one, or is refused.
        RequireInput(groups.Get(groupId).memberCount == 1, "Cannot leave group when you are the last superadmin.");
        Delete(groupId, player);
    } else {
        Dismiss(groupId, player, MessageCode::Left);
    }
}

void Clans::Delete(const QString& groupId, const Account& caller) {
    RequireInput(groups.RoleOf(groupId, caller.id) == Role::Leader, "Group not found or you're not allowed to delete.");
    // Emptied first, so nothing sent to the channel during the deletion reaches a socket. The
    // group itself goes last, as its member list is needed until then.
    sockets.CloseChannel(groupId);
    for (const Membership& member : groups.MembersOf(groupId)) {
        if (member.role == Role::Applicant) {
            continue;
        }
        lives.LeaveClan(groupId, member.userId);
        if (member.userId != caller.id) {
            Notify(member.userId, Notice::NoLongerMember, "Your group was deleted", caller, {{"group_id", groupId}});
        }
    }
    groups.Remove(groupId);
}

void Clans::Forget(const Account& player) {
    for (const Membership& own : groups.MembershipsOf(player.id)) {
        // Handing over the lead makes Leave treat the player as an ordinary leaver; otherwise it
        // would refuse. Entry 0 is the leader and entry 1 the heir, which relies on MembersOf
        // listing by rank.
        if (IsOnlyLeader(own.groupId, player.id) && groups.Get(own.groupId).memberCount > 1) {
            groups.SetRole(own.groupId, groups.MembersOf(own.groupId)[1].userId, Role::Leader);
        }
        Leave(own.groupId, player);
    }
}

Role Clans::RequireOfficer(const QString& groupId, const Account& caller) {
    // An outsider is treated as an applicant, so both fail the same test and get the same refusal.
    const Role role = groups.RoleOf(groupId, caller.id).value_or(Role::Applicant);
    RefuseUnless(role <= Role::CoLeader, ErrorCode::NotFound, "Group not found or permission denied.");
    return role;
}

void Clans::Accept(const QString& groupId, const Account& officer, const QString& userId) {
    RequireOfficer(groupId, officer);
    // Two officers may answer the same request; the second answer then does nothing.
    if (groups.IsMember(groupId, userId)) {
        return;
    }
    const Group group = groups.Get(groupId);
    RefuseUnless(groups.RoleOf(groupId, userId).has_value(), ErrorCode::NotFound, "Join request not found.");
    RequireInput(!group.IsFull(), "Group is full.");
    // No RequireNoClan is needed here: entering a clan ends all applications, and members cannot
    // apply, so an applicant has no clan.
    Enrol(groupId, userId, Role::Member);
    chat.Announce(groupId, MessageCode::Added, accounts.Get(userId));
    Notify(userId, Notice::Added, "You've been added to group " + group.name, officer,
           {{"group_id", groupId}, {"name", group.name}});
}

void Clans::Kick(const QString& groupId, const Account& officer, const QString& userId) {
    const Role own = RequireOfficer(groupId, officer);
    const std::optional<Role> role = groups.RoleOf(groupId, userId);
    if (role == Role::Applicant) {
        // Any officer may decline an application. Of the members, a leader can remove everyone but
        // themselves, a co-leader only plain members.
        Withdraw(groupId, userId);
    } else if (role && userId != officer.id && (own == Role::Leader || role == Role::Member)) {
        Dismiss(groupId, accounts.Get(userId), MessageCode::Kicked);
        Notify(userId, Notice::NoLongerMember, "You were removed from your group", officer, {{"group_id", groupId}});
    }
}

void Clans::Promote(const QString& groupId, const Account& officer, const QString& userId) {
    const Role own = RequireOfficer(groupId, officer);
    const Role role = groups.RoleOf(groupId, userId).value_or(Role::Applicant);
    // The officer must outrank the player: a leader can raise a co-leader to leader, but a
    // co-leader can raise only members. One step up is one number down.
    if (own < role && role != Role::Applicant) {
        groups.SetRole(groupId, userId, Role(int(role) - 1));
        chat.Announce(groupId, MessageCode::Promoted, accounts.Get(userId));
    }
}

void Clans::Demote(const QString& groupId, const Account& officer, const QString& userId) {
    const Role own = RequireOfficer(groupId, officer);
    const Role role = groups.RoleOf(groupId, userId).value_or(Role::Applicant);
    // Unlike in Promote, equal rank is enough, so a co-leader can demote another co-leader. Plain
    // members have no lower role to go to.
    if (own <= role && role < Role::Member && userId != officer.id) {
        groups.SetRole(groupId, userId, Role(int(role) + 1));
        chat.Announce(groupId, MessageCode::Demoted, accounts.Get(userId));
    }
}

void Clans::RequireNoClan(const QString& userId) {
    const std::vector<Membership> own = groups.MembershipsOf(userId);
    // Looking at the first entry is enough only as long as MembershipsOf lists a real membership
    // before applications.
    RefuseUnless(own.empty() || own.front().role == Role::Applicant, ErrorCode::NotNow, "You are already in a group.");
}

bool Clans::IsOnlyLeader(const QString& groupId, const QString& userId) {
    return groups.RoleOf(groupId, userId) == Role::Leader &&
           std::ranges::count(groups.MembersOf(groupId), Role::Leader, &Membership::role) == 1;
}

void Clans::Apply(const Group& group, const Account& player) {
    // The entry and the chat request belong together; Withdraw removes both.
    groups.SetRole(group.id, player.id, Role::Applicant);
    chat.PutRequest(group.id, MessageKind::JoinRequest, player,
                    {{"user_id", player.id}, {"display_name", player.ShownName()}, {"group_id", group.id}});
    for (const Membership& member : groups.MembersOf(group.id)) {
        if (member.role <= Role::CoLeader) {
            Notify(member.userId, Notice::Application, "User " + player.username + " wants to join your group", player,
                   {{"group_id", group.id}, {"username", player.username}});
        }
    }
}

/// Entering a clan ends all of the player's applications, so no other clan can admit them afterwards.
void Clans::Enrol(const QString& groupId, const QString& userId, Role role) {
    // Runs before SetRole, because the clan being entered may be among the applications and its
    // new entry would be removed too. With applications to A and B, being accepted by A clears
    // both and then adds the membership in A.
    for (const Membership& application : groups.MembershipsOf(userId)) {
        Withdraw(application.groupId, userId);
    }
    groups.SetRole(groupId, userId, role);
}

void Clans::Withdraw(const QString& groupId, const QString& userId) {
    groups.RemoveMember(groupId, userId);
    chat.RemoveRequest(groupId, MessageKind::JoinRequest, userId);
}

void Clans::Dismiss(const QString& groupId, const Account& player, MessageCode how) {
    lives.LeaveClan(groupId, player.id);
    groups.RemoveMember(groupId, player.id);
    // Announced before Evict, so the player's own sockets in the channel still hear that they left
    // or were kicked.
    chat.Announce(groupId, how, player);
    sockets.Evict(player.id, groupId);
}

void Clans::Notify(const QString& userId, Notice notice, const QString& subject, const Account& sender,
                   const Json& content) {
    // The content travels as JSON text inside the JSON. Nothing is stored here: a player without
    // an open socket does not get the notice.
    const Json notification = {{"id", NewId()},       {"subject", subject},     {"content", content.dump()},
                               {"code", int(notice)}, {"sender_id", sender.id}, {"create_time", TimeText(context.now)}};
    sockets.SendToUser(userId, {{"notifications", {{"notifications", Json::array({notification})}}}});
}

}  // namespace nelka::local
