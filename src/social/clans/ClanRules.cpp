/*
 * Holds the clan rules that need no server: reading a group's record for display, the steps of the
 * required level, what each role may do, and the order of the member list.
 */
#include "social/clans/ClanRules.h"

#include "engine/Persian.h"
#include "social/PlayerText.h"

namespace nelka {

ClanDetails::ClanDetails(const Group& group)
    : name(PlayerText(group.Name, ClanRules::maxNameLength)),
      description(PlayerText(group.Description, ClanRules::maxDescriptionLength)),
      capacityText(Extention::ToFixFarsi(group.EdgeCount) + '/' + Extention::ToFixFarsi(group.MaxCount)) {
    const Json metadata = ParseJson(group.Metadata).value_or(Json());
    // LangTag stands in only when the metadata has no readable location. A location that is
    // present but empty goes straight to the placeholder below.
    const QString location = FromJson<QString>(Member(metadata, "group_location")).value_or(group.LangTag);
    city = location.isEmpty() ? "نامشخص" : PlayerText(location, ClanRules::maxNameLength);
    // Missing or unreadable metadata and negative numbers all come out as 0, which means no
    // requirement.
    requiredLevel = std::max(0, FromJson<int>(Member(metadata, "required_level")).value_or(0));
}

int ClanRules::HighestRequiredLevel(int levelIndex) {
    // Rounds the level, which is the index plus one, down to a full step: index 119 is level 120
    // and gives 100, index 48 gives 0.
    return (levelIndex + 1) / levelStep * levelStep;
}

int ClanRules::LevelNeededToRaise(int requiredLevel) {
    // The next full step above: 50 gives 100, and so does 70. The min keeps the sum from
    // overflowing for huge values.
    return std::min(requiredLevel, INT_MAX - levelStep) / levelStep * levelStep + levelStep;
}

bool ClanRules::IsOfficer(GroupState state) {
    return state == GroupState::Leader || state == GroupState::CoLeader;
}

RoleActions ClanRules::ActionsOn(GroupState viewer, GroupState member) {
    using enum GroupState;
    if (viewer == Leader) return {.promote = member == Member, .demote = member == CoLeader, .kick = true};
    return {.kick = viewer == CoLeader && member == Member};
}

// The result points into `users`, so it must not be kept once that list changes.
const GroupUser* ClanRules::FindUser(const std::vector<GroupUser>& users, const QString& userId) {
    const auto found = std::ranges::find_if(users, [&](const GroupUser& entry) { return entry.user.id == userId; });
    return found == users.end() ? nullptr : &*found;
}

std::vector<ClanMember> ClanRules::Ranked(const std::vector<GroupUser>& users) {
    std::vector<ClanMember> members;
    for (const GroupUser& entry : users) members.push_back({PlayerCard::Of(entry.user), entry.state});
    // The sort is stable, so members of equal level keep the order in which they were listed.
    std::ranges::stable_sort(members, std::greater(),
                             [](const ClanMember& member) { return member.player.levelNumber; });
    return members;
}

QString ClanRules::TypeText(bool isPublic) {
    return isPublic ? "عمومی" : "خصوصی";
}

}  // namespace nelka
