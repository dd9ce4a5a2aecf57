#pragma once

#include "server/records/Messages.h"

namespace nelka {

/// A player asks to enter a closed clan.
struct JoinRequest {
    QString user_id;
    QString display_name;
    QString group_id;
    QString messageId;
};
NELKA_RECORD(JoinRequest, user_id, display_name, group_id)

/// A member asks the clan for lives.
struct HeartRequest {
    static constexpr int livesPerRequest = 5;

    QString user_id;
    QString group_id;
    int progress = 0;
    std::vector<QString> current_helpers;
};
NELKA_RECORD(HeartRequest, user_id, group_id, progress, current_helpers)

namespace ChatRules {

/// Of the type None when the entry has no body, or a malformed one.
Message BodyOf(const ChannelMessage& entry);
/// The id of the player whose entry it is. A request that the server has posted in its own name is the requester's.
QString SenderOf(const ChannelMessage& entry);

/// Nothing for an entry of another type, a malformed request, or one that names another clan than `groupId` or another
/// player than its sender.
std::optional<JoinRequest> JoinRequestOf(const ChannelMessage& entry, const QString& groupId);
std::optional<HeartRequest> HeartRequestOf(const ChannelMessage& entry, const QString& groupId);

/// What the chat says when a member comes or goes; empty for every other code.
QString NoticeText(MessageCode code, const QString& name);
QString AgeText(qint64 seconds);

}  // namespace ChatRules
}  // namespace nelka
