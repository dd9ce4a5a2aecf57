#pragma once

#include "server/records/ServerTime.h"

namespace nelka {

enum class MessageTypes { None = 0, emoji = 1, content = 2, joinPermision = 6, heartRequest = 8, seasonPass = 9 };

/// What a player says in the clan's chat.
struct Message {
    MessageTypes type = MessageTypes::None;
    QString content;
};
NELKA_RECORD(Message, type, content)

/// An edit or a removal bears the id of the message it concerns. From Joined on, the sender is the member concerned.
enum class MessageCode { Chat, Edited, Removed, Joined, Added, Left, Kicked, Promoted, Banned, Demoted };

/// One entry of a clan's chat channel.
struct ChannelMessage {
    QString channelId;
    QString messageId;
    MessageCode code = MessageCode::Chat;
    QString senderId;
    QString username;
    QString content;  ///< JSON text: a Message, or an empty object
    ServerTime createTime;
    ServerTime updateTime;
};
NELKA_RECORD(ChannelMessage, (channelId, "channel_id"), (messageId, "message_id"), code, (senderId, "sender_id"),
             username, content, (createTime, "create_time"), (updateTime, "update_time"))

}  // namespace nelka
