#pragma once

#include "server/records/Accounts.h"

namespace nelka {

/// A flag that the server's lists send bare and its functions wrapped in an object.
struct Nbool {
    bool value = false;
};
inline void from_json(const Json& json, Nbool& flag) {
    const Json& value = json.is_object() ? Member(json, "value") : json;
    flag.value = !value.is_null() && ReadJson<bool>(value);
}
inline void to_json(Json& json, const Nbool& flag) {
    json = {{"value", flag.value}};
}

/// A clan as the server keeps it.
struct Group {
    QString AvatarUrl;  ///< the number of the clan's icon
    QString CreatorId;
    QString Description;
    int EdgeCount = 0;  ///< members, without applicants
    QString Id;
    QString LangTag;
    int MaxCount = 0;
    QString Metadata;  ///< JSON text
    QString Name;
    Nbool Open;
};
NELKA_RECORD(Group, (AvatarUrl, "avatar_url"), (CreatorId, "creator_id"), (Description, "description"),
             (EdgeCount, "edge_count"), (Id, "id"), (LangTag, "lang_tag"), (MaxCount, "max_count"),
             (Metadata, "metadata"), (Name, "name"), (Open, "open"))

enum class GroupState { Leader, CoLeader, Member, JoinRequest };

/// A member of a clan, or an applicant.
struct GroupUser {
    ServerUser user;
    GroupState state = GroupState::Leader;
};
NELKA_RECORD(GroupUser, user, state)

/// What a player fills in to found a clan.
struct GroupCreationData {
    QString GroupName;
    QString GroupLocation;
    QString Description;
    QString GroupIcon;
    int GroupCapacity = 50;
    int RequiredLevel = 0;
    bool IsPublic = false;
};
NELKA_RECORD(GroupCreationData, (GroupName, "group_name"), (GroupLocation, "group_location"),
             (Description, "description"), (GroupIcon, "group_icon"), (GroupCapacity, "group_capacity"),
             (RequiredLevel, "required_level"), (IsPublic, "is_public"))

/// What a leader may change later.
struct GroupUpdateData {
    QString GroupID;
    int RequiredLevel = 0;
    bool IsPublic = false;
    QString Description;
};
NELKA_RECORD(GroupUpdateData, (GroupID, "group_id"), (RequiredLevel, "required_level"), (IsPublic, "is_public"),
             (Description, "description"))

/// The clan that has just been founded.
struct GroupsData {
    QString GroupID;
    QString Name;
};
NELKA_RECORD(GroupsData, (GroupID, "id"), (Name, "name"))

/// The clan shown on a player's profile.
struct GroupData {
    QString groupName;
    QString IconId;
};

}  // namespace nelka
