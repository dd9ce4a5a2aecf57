#pragma once

#include "engine/Json.h"
#include "local_server/Messages.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace nelka::local {

/// The protocol's id of a clan's chat channel, and the way back; empty when the text is no such id.
QString ChannelOf(const QString& groupId);
QString GroupOf(const QString& channelId);

/// The open realtime sockets and the chat channels they have joined. What is sent waits until Flush(), so that
/// nobody hears of a change that is then rolled back.
class Sockets {
public:
    struct Session {
        std::shared_ptr<const SocketPeer> peer;  ///< shared with what is waiting to reach it
        QString id;
        QString userId;
        QString username;
        std::set<QString> groups;  ///< whose channels it has joined

        Json Presence() const;
    };

    static constexpr int NormalClose = 1000;

    SocketId Open(const QString& userId, const QString& username, SocketPeer peer);
    const Session* Find(SocketId socket) const;
    /// Forgets a socket whose client has hung up.
    void Remove(SocketId socket);
    void Disconnect(SocketId socket, int code, const QString& reason);
    void DisconnectUser(const QString& userId);
    void DisconnectAll(int code);

    Json Presences(const QString& groupId) const;
    bool HasListeners(const QString& groupId) const;
    void Join(SocketId socket, const QString& groupId);
    void Leave(SocketId socket, const QString& groupId);
    /// Takes all of a player's sockets out of a clan's channel.
    void Evict(const QString& userId, const QString& groupId);
    /// Empties a channel without a word.
    void CloseChannel(const QString& groupId);

    void Send(SocketId socket, const Json& envelope);
    void SendToChannel(const QString& groupId, const Json& envelope);
    void SendToUser(const QString& userId, const Json& envelope);

    void Flush();
    void DropUnsent() { outbox.clear(); }

private:
    void SendFrame(SocketId socket, const QByteArray& frame);
    std::vector<SocketId> SocketsOf(const QString& userId) const;
    void AnnouncePresence(const char* change, const Session& session, const QString& groupId);

    /// A frame, or a close, on its way to a socket.
    struct Delivery {
        std::shared_ptr<const SocketPeer> peer;
        QByteArray frame;
        std::optional<std::pair<int, QString>> close;
    };

    std::map<SocketId, Session> sessions;
    std::vector<Delivery> outbox;
    SocketId lastId = 0;
};

}  // namespace nelka::local
