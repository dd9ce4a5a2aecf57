#pragma once

#include "server/records/Groups.h"
#include "social/profile/PlayerCard.h"

namespace nelka {

/// A clan's record, read for showing.
struct ClanDetails {
    explicit ClanDetails(const Group& group);

    QString name;
    QString description;
    QString city;
    /// Shaped: the members, a slash, the places.
    QString capacityText;
    int requiredLevel = 0;
};

/// One line of a clan's member list.
struct ClanMember {
    PlayerCard player;
    GroupState state = GroupState::Member;
};

/// What one member may do to another.
struct RoleActions {
    bool promote = false;
    bool demote = false;
    bool kick = false;

    bool operator==(const RoleActions&) const = default;
};

namespace ClanRules {

inline constexpr int creationPrice = 500;
inline constexpr int maxNameLength = 20;
inline constexpr int maxDescriptionLength = 120;
inline constexpr int maxMessageLength = 200;
/// The required level is chosen in steps of this.
inline constexpr int levelStep = 50;

/// The highest level that a player at this index may require of others.
int HighestRequiredLevel(int levelIndex);
/// The level that a player must have reached to raise the requirement by a step.
int LevelNeededToRaise(int requiredLevel);

bool IsOfficer(GroupState state);
RoleActions ActionsOn(GroupState viewer, GroupState member);
/// Null when the player is not listed.
const GroupUser* FindUser(const std::vector<GroupUser>& users, const QString& userId);
/// The highest level first.
std::vector<ClanMember> Ranked(const std::vector<GroupUser>& users);

QString TypeText(bool isPublic);

}  // namespace ClanRules
}  // namespace nelka
