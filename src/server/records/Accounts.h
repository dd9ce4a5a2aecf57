#pragma once

#include "server/records/ServerTime.h"

namespace nelka {

/// A player as the server shows them to everyone.
struct ServerUser {
    QString id;
    QString username;
    QString displayName;
    QString avatarUrl;
    QString langTag;
    QString location;
    QString timezone;
    QString metadata;  ///< JSON text: the player's profile
    ServerTime createTime;
    bool online = false;
};
NELKA_RECORD(ServerUser, id, username, (displayName, "display_name"), (avatarUrl, "avatar_url"), (langTag, "lang_tag"),
             location, timezone, metadata, (createTime, "create_time"), online)

/// The player's own account. In an update, a field without a value stays as it is on the server.
struct ServerAccountData {
    std::optional<QString> userName;
    std::optional<QString> displayName;
    std::optional<QString> timezone;
    std::optional<QString> location;
    std::optional<QString> langTag;
    std::optional<QString> avatarUrl;
    std::optional<QString> accountCreationDate;
    std::map<QString, Json> metadata;
};
NELKA_RECORD(ServerAccountData, userName, displayName, timezone, location, langTag, avatarUrl, accountCreationDate,
             metadata)

/// What the clan's profile panel learns about another player.
struct PlayerProfileData {
    QString profileName;
};

}  // namespace nelka
