/*
 * Stores the messages of groups in the database and passes each change on to the sockets that
 * listen to the group. New messages go through Post, changes through Edit and Remove, and these
 * three write to the database first and then end in Deliver. Reading goes through Select, which
 * ties each query to one group. Requests are messages with a kind of their own, found again by
 * group, kind and sender.
 */
#include "local_server/chat/Chat.h"

#include "local_server/accounts/Accounts.h"
#include "local_server/api/Wire.h"
#include "local_server/chat/Sockets.h"

#include <limits>

namespace nelka::local {
namespace {

/// A clan keeps this many messages, and its open requests however old they are.
constexpr int KeptMessages = 2000;

// The condition becomes part of the SQL, so it must be fixed text, with values passed as
// arguments. The first argument has to be the group id, because its placeholder comes before those
// of the condition. The columns are read by number and must keep the order of Message's fields.
template <class... Arguments>
std::vector<Message> Select(Sqlite& db, const std::string& condition, const Arguments&... arguments) {
    const std::string sql =
        "SELECT position, id, group_id, code, kind, sender, username, content, created, updated"
        " FROM messages WHERE group_id = ? AND " +
        condition;
    std::vector<Message> messages;
    for (auto row = db.Query(sql.c_str(), arguments...); row.Step();) {
        messages.push_back({row.Integer(0), row.Text(1), row.Text(2), MessageCode(row.Integer(3)),
                            MessageKind(row.Integer(4)), row.Text(5), row.Text(6), row.Bytes(7), row.Integer(8),
                            row.Integer(9)});
    }
    return messages;
}

std::optional<Message> First(const std::vector<Message>& messages) {
    return messages.empty() ? std::nullopt : std::optional(messages.front());
}

}  // namespace

// The content goes out as a string that holds JSON, not as a nested object.
Json Message::ToWire() const {
    return {{"channel_id", ChannelOf(groupId)},
            {"message_id", id},
            {"code", int(code)},
            {"sender_id", sender},
            {"username", username},
            {"content", content},
            {"create_time", TimeText(created)},
            {"update_time", TimeText(updated)},
            {"persistent", true},
            {"group_id", groupId}};
}

Json Chat::Body(MessageKind kind, const QString& content) {
    return {{"type", int(kind)}, {"content", content}};
}

Message Chat::Say(const QString& groupId, const Account& sender, const Json& body) {
    return Post(groupId, MessageCode::Chat, MessageKind::None, sender, body);
}

// An event is stored like a chat message, with an empty object as content, so it appears in the
// history and is trimmed with the rest.
void Chat::Announce(const QString& groupId, MessageCode event, const Account& player) {
    Post(groupId, event, MessageKind::None, player, Json::object());
}

// Works on a copy and returns it. The row gets the new content and time but keeps its position and
// its code: Edited goes only to the listeners and the caller.
Message Chat::Edit(Message message, const Json& body) {
    message.code = MessageCode::Edited;
    message.content = body.dump();
    message.updated = context.now;
    context.db.Execute("UPDATE messages SET content = ?, updated = ? WHERE id = ?", message.content, message.updated,
                       message.id);
    return Deliver(message);
}

// The row is gone before the listeners hear of it. What they get is the old message with the code
// Removed and an empty object as content, so they can find it by its id.
Message Chat::Remove(Message message) {
    context.db.Execute("DELETE FROM messages WHERE id = ?", message.id);
    message.code = MessageCode::Removed;
    message.content = "{}";
    return Deliver(message);
}

// Keeps one open request per player, kind and group: a second one edits the first, which keeps its
// id and its place in the history. The details are JSON text inside the body's "content", so a
// reader has to parse twice.
Message Chat::PutRequest(const QString& groupId, MessageKind kind, const Account& player, const Json& details) {
    const Json body = Body(kind, QString::fromStdString(details.dump()));
    const std::optional<Message> open = FindRequest(groupId, kind, player.id);
    return open ? Edit(*open, body) : Post(groupId, MessageCode::Chat, kind, player, body);
}

// Without an open request nothing happens, and the listeners hear nothing.
void Chat::RemoveRequest(const QString& groupId, MessageKind kind, const QString& userId) {
    if (const std::optional<Message> open = FindRequest(groupId, kind, userId)) {
        Remove(*open);
    }
}

std::optional<Message> Chat::FindRequest(const QString& groupId, MessageKind kind, const QString& userId) {
    return First(Select(context.db, "kind = ? AND sender = ?", groupId, int(kind), userId));
}

// The group is part of the search, so the id of a message in another group finds nothing.
std::optional<Message> Chat::Find(const QString& groupId, const QString& messageId) {
    return First(Select(context.db, "id = ?", groupId, messageId));
}

// `beyond` itself is left out, so the last position of one page can be passed on for the next.
// Newest first with `beyond` 50 and limit 20 gives up to 20 messages from below 50, in falling
// order. Without `beyond`, a bound at the far end of the range stands in.
std::vector<Message> Chat::Page(const QString& groupId, bool oldestFirst, std::optional<std::int64_t> beyond,
                                int limit) {
    if (oldestFirst) {
        return Select(context.db, "position > ? ORDER BY position LIMIT ?", groupId, beyond.value_or(0), limit);
    }
    return Select(context.db, "position < ? ORDER BY position DESC LIMIT ?", groupId,
                  beyond.value_or(std::numeric_limits<std::int64_t>::max()), limit);
}

Message Chat::Post(const QString& groupId, MessageCode code, MessageKind kind, const Account& sender,
                   const Json& body) {
    // The position is 0 because the database assigns the real one on insertion. The returned
    // message keeps the 0, so it can't serve as a starting point for Page.
    const Message message{0,         NewId(),         groupId,     code,        kind,
                          sender.id, sender.username, body.dump(), context.now, context.now};
    context.db.Execute("INSERT INTO messages VALUES (NULL, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?8)", message.id, groupId,
                       int(code), int(kind), sender.id, sender.username, message.content, context.now);
    // The subquery finds the newest message beyond the kept ones: with positions 1 to 2001 it
    // skips 2000 and yields 1, so message 1 goes. With 2000 or fewer it yields NULL, the
    // comparison is not true and nothing is deleted. Requests count towards the number, but the
    // test of kind spares them.
    context.db.Execute(
        "DELETE FROM messages WHERE group_id = ?1 AND kind = 0 AND position <="
        " (SELECT position FROM messages WHERE group_id = ?1 ORDER BY position DESC LIMIT 1 OFFSET ?2)",
        groupId, KeptMessages);
    return Deliver(message);
}

// Without listeners the JSON isn't even built. The message is returned either way, so callers can
// end with this call.
Message Chat::Deliver(Message message) {
    if (sockets.HasListeners(message.groupId)) {
        sockets.SendToChannel(message.groupId, {{"channel_message", message.ToWire()}});
    }
    return message;
}

}  // namespace nelka::local
