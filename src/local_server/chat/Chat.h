#pragma once

#include "engine/Json.h"
#include "local_server/Context.h"

#include <vector>

namespace nelka::local {

class Sockets;
struct Account;

/// What a channel message tells, in the protocol's numbers. From Joined on, its sender is the player concerned.
enum class MessageCode { Chat, Edited, Removed, Joined, Added, Left, Kicked, Promoted, Banned, Demoted };

/// The "type" of a chat message's body, in the game's numbers.
enum class MessageKind { None = 0, Emoji = 1, Text = 2, JoinRequest = 6, LifeRequest = 8, SeasonPass = 9 };

struct Message {
    std::int64_t position = 0;  ///< its place in the order of posting
    QString id;
    QString groupId;
    MessageCode code = MessageCode::Chat;
    MessageKind kind = MessageKind::None;  ///< set only on the two requests, which the server writes and looks after
    QString sender;
    QString username;
    std::string content;
    Millis created = 0;
    Millis updated = 0;

    Json ToWire() const;
};

/// The clans' chat: keeps the messages and delivers them to whoever is in the channel. It asks for no rights.
class Chat {
public:
    Chat(Context& context, Sockets& sockets) : context(context), sockets(sockets) {}

    static Json Body(MessageKind kind, const QString& content);

    Message Say(const QString& groupId, const Account& sender, const Json& body);
    void Announce(const QString& groupId, MessageCode event, const Account& player);
    Message Edit(Message message, const Json& body);
    Message Remove(Message message);

    /// Writes a player's join or life request, or updates the one they have in that clan.
    Message PutRequest(const QString& groupId, MessageKind kind, const Account& player, const Json& details);
    void RemoveRequest(const QString& groupId, MessageKind kind, const QString& userId);
    std::optional<Message> FindRequest(const QString& groupId, MessageKind kind, const QString& userId);

    std::optional<Message> Find(const QString& groupId, const QString& messageId);
    /// Up to `limit` messages beyond a position, or from the start of that order.
    std::vector<Message> Page(const QString& groupId, bool oldestFirst, std::optional<std::int64_t> beyond, int limit);

private:
    Message Post(const QString& groupId, MessageCode code, MessageKind kind, const Account& sender, const Json& body);
    Message Deliver(Message message);

    Context& context;
    Sockets& sockets;
};

}  // namespace nelka::local
