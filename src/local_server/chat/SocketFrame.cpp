/*
 * Turns the text a client sends over its realtime socket into one request, carries it out and
 * queues the reply. Parse lets through a single known message, checked against a table of shapes,
 * and Answer picks the action by that message's name. Clan membership is checked when a channel is
 * joined; writing then relies on the channel being among the socket's joined ones. A broken rule
 * throws a Refusal, which ErrorReply turns into an envelope with the request's own cid. Replies go
 * through Sockets, so they wait for its Flush.
 */
#include "local_server/chat/SocketFrame.h"

#include "local_server/Backend.h"
#include "local_server/api/Fields.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

#include <algorithm>

namespace nelka::local {
namespace {

constexpr qsizetype MaxChatCharacters = 200;
constexpr int GroupChannel = 3;

/// Every message that a client may send, with an example of each of its fields for the type.
const Json& Shapes() {
    // Parsed once, at the first call. The example 0 is read as an unsigned number, so a type of -1
    // or 3.0 does not match it.
    static const Json shapes = Json::parse(R"({
        "ping": {},
        "channel_join": {"target": "", "type": 0, "persistence": true, "hidden": true},
        "channel_leave": {"channel_id": ""},
        "channel_message_send": {"channel_id": "", "content": ""},
        "channel_message_update": {"channel_id": "", "message_id": "", "content": ""},
        "channel_message_remove": {"channel_id": "", "message_id": ""}
    })");
    return shapes;
}

// Compares types, not values, and goes down into objects. A member that the shape lacks is
// refused, while a missing one passes: a channel_join with only a target and a type fits, one
// whose target is 5 does not.
bool HasShape(const Json& value, const Json& shape) {
    if (value.type() != shape.type()) {
        return false;
    }
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            if (!shape.contains(name) || !HasShape(member, shape[name])) {
                return false;
            }
        }
    }
    return true;
}

/// The body of a player's message, refused when it is too long or poses as one of the server's requests.
Json CheckedBody(const Fields& message) {
    // The content is JSON inside a string, hence the second parse. The length limit applies to the
    // text within that object, and the whole object is returned, other members included.
    const Json content = ParseUntrusted(message.Bytes("content"));
    RequireInput(content.is_object(), "Message content must be a valid JSON object");
    const Fields body(content);
    const auto kind = MessageKind(body.Integer("type", 0, 255));
    RequireInput(kind != MessageKind::JoinRequest && kind != MessageKind::LifeRequest,
                 "Only the server writes this kind of message");
    RequireInput(CharacterCount(QString::fromStdString(body.Bytes("content"))) <= MaxChatCharacters,
                 "Message is too long");
    return content;
}

// Finds the message that a player wants to edit or remove. One that is missing, someone else's, an
// event or a server-written request gets the same refusal, so the reply does not tell which it
// was.
Message OwnMessage(Chat& chat, const QString& groupId, const QString& userId, const Fields& fields) {
    const std::optional<Message> found = chat.Find(groupId, fields.Text("message_id"));
    RequireInput(
        found && found->sender == userId && found->code == MessageCode::Chat && found->kind == MessageKind::None,
        "Could not find message in channel history");
    return *found;
}

}  // namespace

std::optional<SocketFrame> SocketFrame::Parse(const QByteArray& text) {
    Json envelope = ParseUntrusted(View(text));
    if (!envelope.is_object() || !envelope.value("cid", Json("")).is_string()) {
        return std::nullopt;
    }
    SocketFrame frame;
    frame.cid = QString::fromStdString(envelope.value("cid", ""));
    envelope.erase("cid");
    // Without the cid exactly one member may be left, and its name is the message. The table is an
    // object too, so HasShape refuses an unknown message just as it does an unknown field.
    if (envelope.size() != 1 || !HasShape(envelope, Shapes())) {
        return std::nullopt;
    }
    frame.key = envelope.begin().key();
    frame.message = envelope.front();
    return frame;
}

void SocketFrame::Answer(Backend& backend, SocketId socket) const {
    if (key == "ping") {
        backend.sockets.Send(socket, Reply({{"pong", Json::object()}}));
    } else if (key == "channel_join") {
        JoinChannel(backend, socket);
    } else if (key == "channel_leave") {
        const QString groupId = GroupOf(Fields(message).Text("channel_id"));
        RequireInput(!groupId.isEmpty(), "Invalid channel identifier");
        // Queued before leaving, so the client gets its reply ahead of anything that Leave sends.
        backend.sockets.Send(socket, Reply(Json::object()));
        backend.sockets.Leave(socket, groupId);
    } else {
        Write(backend, socket);
    }
}

Json SocketFrame::ErrorReply(const Refusal& refusal) const {
    return Reply({{"error", {{"code", int(refusal.code)}, {"message", refusal.what()}}}});
}

Json SocketFrame::Reply(Json envelope) const {
    if (!cid.isEmpty()) {
        envelope["cid"] = cid;
    }
    return envelope;
}

void SocketFrame::JoinChannel(Backend& backend, SocketId socket) const {
    const Sockets::Session& session = *backend.sockets.Find(socket);
    const QString groupId = Fields(message).Text("target");
    // A missing type becomes null, which is not equal to 3, so it is refused as well.
    RequireInput(message.value("type", Json()) == GroupChannel && backend.groups.IsMember(groupId, session.userId),
                 "Group not found: Invalid channel target");
    const Json channel = WithoutEmpty({{"id", ChannelOf(groupId)},
                                       {"presences", backend.sockets.Presences(groupId)},
                                       {"self", session.Presence()},
                                       {"group_id", groupId}});
    // The reply is built and queued before Join, so a newcomer is not yet in "presences" and
    // receives the channel before its own "joins" event.
    backend.sockets.Send(socket, Reply({{"channel", channel}}));
    backend.sockets.Join(socket, groupId);
}

void SocketFrame::Write(Backend& backend, SocketId socket) const {
    const Sockets::Session& session = *backend.sockets.Find(socket);
    const Fields fields(message);
    const QString groupId = GroupOf(fields.Text("channel_id"));
    // Stands in for a membership check: Clans takes a player's sockets out of the channel when
    // they leave or are kicked.
    RequireInput(session.groups.contains(groupId), "Must join channel before sending messages");

    Chat& chat = backend.chat;
    Message written;
    if (key == "channel_message_send") {
        written = chat.Say(groupId, backend.accounts.Get(session.userId), CheckedBody(fields));
    } else if (key == "channel_message_update") {
        written = chat.Edit(OwnMessage(chat, groupId, session.userId, fields), CheckedBody(fields));
    } else {
        written = chat.Remove(OwnMessage(chat, groupId, session.userId, fields));
    }

    // The acknowledgement is the written message without what the sender already knows. A refusal
    // above skips it.
    Json ack = written.ToWire();
    ack.erase("sender_id");
    ack.erase("content");
    backend.sockets.Send(socket, Reply({{"channel_message_ack", ack}}));
}

}  // namespace nelka::local
