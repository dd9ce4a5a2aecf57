/*
 * Joins a group's chat channel over the realtime socket and sends messages there, while older
 * messages are read over HTTP page by page. Live and paged messages end in the same broker call,
 * and a shared set of ids keeps a page from repeating what was already shown. Sending and listing
 * need an earlier join that succeeded. A second channel slot serves the count of online users,
 * with a reply that is answered again at each change. Both slots outlive a lost socket, and Rejoin
 * joins from them again.
 */
#include "server/chat/ClanChat.h"

#include "core/EventBroker.h"
#include "engine/Log.h"
#include "server/connection/NakamaConnection.h"
#include "server/protocol/Path.h"

namespace nelka {
namespace {

constexpr int groupChannel = 3;

struct HistoryPage {
    std::vector<ChannelMessage> messages;
    QString next_cursor;
};
NELKA_RECORD(HistoryPage, messages, next_cursor)

QString TextOf(const Json& object, const char* name) {
    return FromJson<QString>(Member(object, name)).value_or(QString());
}

}  // namespace

ClanChat::ClanChat(NakamaConnection& connection) : connection(connection) {
    connection.GetSocket().pushed.Add(*this, &ClanChat::Receive);
    connection.established.Add(*this, &ClanChat::Rejoin);
}

void ClanChat::Join(const QString& groupId, Reply<> reply) {
    const auto fail = reply.PassOn();
    const auto keep = [this, reply](const Channel& channel) {
        chatChannel = channel;
        reply.Succeed();
    };
    // The gate asks only for a login. If the socket is closed when the gate opens, the join itself
    // fails and chatChannel keeps its earlier value.
    connection.CheckInitialization({*this, [=, this] { JoinChannel(groupId, {*this, keep, fail}); }, fail});
}

void ClanChat::JoinChannel(const QString& groupId, Reply<Channel> reply) {
    const auto read = [groupId, reply](const Json& envelope) {
        const Json& channel = Member(envelope, "channel");
        const QString id = TextOf(channel, "id");
        // A stored channel therefore never has an empty id. Receive relies on this, because TextOf
        // also gives an empty text for an envelope of another kind, and the two must not match.
        id.isEmpty() ? reply.Fail(RequestFailure::Unread("the join names no channel"))
                     : reply.Succeed({groupId, id, Member(channel, "presences")});
    };
    const Json join{{"target", groupId}, {"type", groupChannel}, {"persistence", true}, {"hidden", false}};
    connection.GetSocket().Request("channel_join", join, {*this, read, reply.PassOn()});
}

// The server forgets a join together with its socket.
void ClanChat::Rejoin() {
    if (chatChannel) Join(chatChannel->groupId, {});
    if (watchedChannel && onUpdateOnlineUsers.IsAwaited())
        WatchOnlineUsers(watchedChannel->groupId, onUpdateOnlineUsers);
}

void ClanChat::Send(const Message& message, Reply<> reply) {
    if (!chatChannel) {
        Log::Warning("A chat message was not sent: no channel has been joined");
        return reply.Fail({FailureKind::Refused, 0, 0, "no channel has been joined"});
    }
    // The content is JSON text inside JSON. Its escaped quotes count towards the frame limit that
    // Request enforces.
    const Json body{{"channel_id", chatChannel->id}, {"content", ToJsonText(message)}};
    connection.GetSocket().Request("channel_message_send", body,
                                   {*this, [reply](const Json&) { reply.Succeed(); }, reply.PassOn()});
}

void ClanChat::ListMessages(bool showOnTop, Reply<> reply) {
    connection.CheckInitialization({*this, [=, this] { RequestPage(showOnTop, reply); }, reply.PassOn()});
}

void ClanChat::RequestPage(bool showOnTop, const Reply<>& reply) {
    if (!chatChannel) {
        Log::Warning("Failed to list messages: no channel has been joined");
        return reply.Fail({FailureKind::Refused, 0, 0, "no channel has been joined"});
    }
    // An empty cursor asks for the newest 20 messages, and each answer's cursor leads to older
    // ones. Two calls made before the first answer ask for the same page, and the ids in ShowPage
    // keep it from being shown twice.
    connection.Call({Path("/v2/channel/%1?limit=20&forward=false&cursor=%2", chatChannel->id, lastMessageCursor)},
                    {*paging, [=, this](const Json& answer) { ShowPage(answer, showOnTop, reply); }, reply.PassOn()});
}

void ClanChat::ShowPage(const Json& answer, bool showOnTop, const Reply<>& reply) {
    std::optional<HistoryPage> page = FromJson<HistoryPage>(answer);
    if (!page) {
        Log::Warning("Failed to list messages: the page is unreadable");
        return reply.Fail(RequestFailure::Unread("the page is unreadable"));
    }
    // The cursor moves only after a readable page, so a failed call can be repeated for the same
    // page.
    lastMessageCursor = page->next_cursor;
    hasMoreMessages = !lastMessageCursor.isEmpty();
    // The page comes newest first, say 30, 29, 28. That order suits a list that puts each message
    // on top; otherwise it is turned into 28, 29, 30.
    if (!showOnTop) std::ranges::reverse(page->messages);
    for (const ChannelMessage& message : page->messages) {
        if (shownMessageIds.insert(message.messageId).second) EventBroker::CallOnMessageRecieve(message, false);
    }
    reply.Succeed();
}

void ClanChat::ResetPagination() {
    paging.emplace();
    // True before the first page is known, whereas CanLoadMoreMessages stays false until a page
    // has brought a cursor.
    hasMoreMessages = true;
    shownMessageIds.clear();
    lastMessageCursor.clear();
}

void ClanChat::WatchOnlineUsers(const QString& groupId, Reply<int> onUpdate) {
    onUpdateOnlineUsers = std::move(onUpdate);
    JoinChannel(groupId, {*this, [this](const Channel& channel) {
                              watchedChannel = channel;
                              // The count starts afresh from the join's own list, so sessions that
                              // left while the socket was down do not linger.
                              onlineUsers.clear();
                              ChangePresences({}, channel.presences);
                          }});
}

void ClanChat::ChangePresences(const Json& leaves, const Json& joins) {
    for (const Json& presence : leaves) onlineUsers.erase(TextOf(presence, "session_id"));
    for (const Json& presence : joins) onlineUsers.insert(TextOf(presence, "session_id"));
    Reply(onUpdateOnlineUsers).Succeed(int(onlineUsers.size()));  // a copy: the listener may replace itself
}

void ClanChat::Receive(const Json& envelope) {
    const Json& change = Member(envelope, "channel_presence_event");
    if (watchedChannel && TextOf(change, "channel_id") == watchedChannel->id) {
        ChangePresences(Member(change, "leaves"), Member(change, "joins"));
    }

    const Json& body = Member(envelope, "channel_message");
    if (!chatChannel || TextOf(body, "channel_id") != chatChannel->id) return;
    const std::optional<ChannelMessage> message = FromJson<ChannelMessage>(body);
    if (!message) return Log::Warning("An unreadable chat message was dropped");
    // Remembered so that a history page loaded later skips this message.
    shownMessageIds.insert(message->messageId);
    EventBroker::CallOnMessageRecieve(*message, true);
}

}  // namespace nelka
