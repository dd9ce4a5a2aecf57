/*
 * Keeps one session for each open socket, with the channels it has joined, and an outbox of frames
 * and closes. Sending only appends to the outbox; Flush hands the entries to the peers in the
 * order they were queued, and DropUnsent discards them. Join and Leave tell the channel about
 * presence, and closing a socket leaves all its channels. Apart from Find and Remove, a method
 * that takes a socket id expects an open one, since it looks it up with at(), which throws
 * otherwise.
 */
#include "local_server/chat/Sockets.h"

#include "local_server/api/Wire.h"

#include <algorithm>
#include <utility>

namespace nelka::local {
namespace {

constexpr size_t MaxSocketsPerUser = 8;

}  // namespace

QString ChannelOf(const QString& groupId) {
    return "3." + groupId + "..";
}

QString GroupOf(const QString& channelId) {
    // An id reads "3.<group>..", so the group is the second part between the dots. Building the
    // channel again and comparing refuses other prefixes and anything in the last two parts.
    const QString groupId = channelId.section('.', 1, 1);
    return IsId(groupId) && ChannelOf(groupId) == channelId ? groupId : QString();
}

Json Sockets::Session::Presence() const {
    return {{"user_id", userId}, {"session_id", id}, {"username", username}, {"persistence", true}};
}

SocketId Sockets::Open(const QString& userId, const QString& username, SocketPeer peer) {
    // The ids grow and the map is sorted by them, so the front is the player's oldest socket. A
    // ninth one closes it and the player stays at eight.
    if (const std::vector<SocketId> open = SocketsOf(userId); open.size() >= MaxSocketsPerUser) {
        Disconnect(open.front(), NormalClose, "too many sessions");
    }
    sessions[++lastId] = {std::make_shared<const SocketPeer>(std::move(peer)), NewId(), userId, username, {}};
    return lastId;
}

const Sockets::Session* Sockets::Find(SocketId socket) const {
    const auto found = sessions.find(socket);
    return found == sessions.end() ? nullptr : &found->second;
}

void Sockets::Remove(SocketId socket) {
    // The session is taken out of the map first, so it does not hear of its own leaving. An
    // unknown socket is ignored.
    if (const auto removed = sessions.extract(socket)) {
        for (const QString& groupId : removed.mapped().groups) {
            AnnouncePresence("leaves", removed.mapped(), groupId);
        }
    }
}

void Sockets::Disconnect(SocketId socket, int code, const QString& reason) {
    // The close is queued behind the frames already waiting, and before Remove, which destroys the
    // session that this reference points into.
    if (const auto& peer = sessions.at(socket).peer; peer->closed) {
        outbox.push_back({peer, {}, std::pair(code, reason)});
    }
    Remove(socket);
}

void Sockets::DisconnectUser(const QString& userId) {
    for (const SocketId socket : SocketsOf(userId)) {
        Disconnect(socket, NormalClose, "server-side session disconnect");
    }
}

void Sockets::DisconnectAll(int code) {
    // With no groups left, Remove has nothing to announce; otherwise each closing socket would be
    // reported to those still open.
    for (auto& [socket, session] : sessions) {
        session.groups.clear();
    }
    while (!sessions.empty()) {
        Disconnect(sessions.begin()->first, code, {});
    }
}

Json Sockets::Presences(const QString& groupId) const {
    Json presences = Json::array();
    // One entry for each socket, so a player with two in the channel is listed twice.
    for (const auto& [socket, session] : sessions) {
        if (session.groups.contains(groupId)) {
            presences.push_back(session.Presence());
        }
    }
    return presences;
}

bool Sockets::HasListeners(const QString& groupId) const {
    return std::ranges::any_of(sessions, [&](const auto& entry) { return entry.second.groups.contains(groupId); });
}

void Sockets::Join(SocketId socket, const QString& groupId) {
    Session& session = sessions.at(socket);
    // Joining again announces nothing. The group is added first, so the newcomer hears its own
    // "joins", whereas Leave erases first and the leaver hears nothing.
    if (session.groups.insert(groupId).second) {
        AnnouncePresence("joins", session, groupId);
    }
}

void Sockets::Leave(SocketId socket, const QString& groupId) {
    Session& session = sessions.at(socket);
    if (session.groups.erase(groupId) > 0) {
        AnnouncePresence("leaves", session, groupId);
    }
}

void Sockets::Evict(const QString& userId, const QString& groupId) {
    for (const SocketId socket : SocketsOf(userId)) {
        Leave(socket, groupId);
    }
}

void Sockets::CloseChannel(const QString& groupId) {
    for (auto& [socket, session] : sessions) {
        session.groups.erase(groupId);
    }
}

void Sockets::Send(SocketId socket, const Json& envelope) {
    SendFrame(socket, ToBytes(envelope));
}

void Sockets::SendFrame(SocketId socket, const QByteArray& frame) {
    if (const auto& peer = sessions.at(socket).peer; peer->received) {
        outbox.push_back({peer, frame, std::nullopt});
    }
}

/// Written out once, however many hear it: a clan's channel can have a hundred sockets.
void Sockets::SendToChannel(const QString& groupId, const Json& envelope) {
    const QByteArray frame = ToBytes(envelope);
    for (const auto& [socket, session] : sessions) {
        if (session.groups.contains(groupId)) {
            SendFrame(socket, frame);
        }
    }
}

void Sockets::SendToUser(const QString& userId, const Json& envelope) {
    for (const SocketId socket : SocketsOf(userId)) {
        Send(socket, envelope);
    }
}

void Sockets::Flush() {
    // The outbox is emptied before the first callback runs, so whatever a callback queues waits
    // for the next Flush and does not disturb this loop. The shared peer outlives a session that
    // is already gone.
    for (const Delivery& delivery : std::exchange(outbox, {})) {
        if (delivery.close) {
            delivery.peer->closed(delivery.close->first, delivery.close->second);
        } else {
            delivery.peer->received(delivery.frame);
        }
    }
}

std::vector<SocketId> Sockets::SocketsOf(const QString& userId) const {
    std::vector<SocketId> found;
    for (const auto& [socket, session] : sessions) {
        if (session.userId == userId) {
            found.push_back(socket);
        }
    }
    return found;
}

void Sockets::AnnouncePresence(const char* change, const Session& session, const QString& groupId) {
    const Json event = {
        {"channel_id", ChannelOf(groupId)}, {change, Json::array({session.Presence()})}, {"group_id", groupId}};
    SendToChannel(groupId, {{"channel_presence_event", event}});
}

}  // namespace nelka::local
