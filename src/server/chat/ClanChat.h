#pragma once

#include <set>

#include "server/Reply.h"
#include "server/records/Messages.h"

namespace nelka {

class NakamaConnection;

/// The clan's chat channel: its live messages, its history page by page, and who is in it right now. Messages reach
/// the screens through EventBroker::OnMessageRecieve.
class ClanChat : public Owner {
public:
    explicit ClanChat(NakamaConnection& connection);

    void Join(const QString& groupId, Reply<> reply);
    /// Succeeds once the server has taken it.
    void Send(const Message& message, Reply<> reply = {});

    void ListMessages(bool showOnTop, Reply<> reply);
    void ResetPagination();
    bool CanLoadMoreMessages() const { return !lastMessageCursor.isEmpty(); }
    bool HasMoreMessages() const { return hasMoreMessages; }

    void WatchOnlineUsers(const QString& groupId, Reply<int> onUpdate);

private:
    struct Channel {
        QString groupId;
        QString id;
        Json presences;  ///< at the moment of joining
    };

    void JoinChannel(const QString& groupId, Reply<Channel> reply);
    void Rejoin();
    void RequestPage(bool showOnTop, const Reply<>& reply);
    void ShowPage(const Json& answer, bool showOnTop, const Reply<>& reply);
    void Receive(const Json& envelope);
    void ChangePresences(const Json& leaves, const Json& joins);

    NakamaConnection& connection;
    std::optional<Channel> chatChannel;
    /// Owns the requests for pages: one that was asked for before a reset would move the new cursor.
    std::optional<Owner> paging{std::in_place};
    QString lastMessageCursor;
    bool hasMoreMessages = true;
    std::set<QString> shownMessageIds;

    std::optional<Channel> watchedChannel;
    std::set<QString> onlineUsers;  // by session id: one player on two devices comes and goes twice
    Reply<int> onUpdateOnlineUsers;
};

}  // namespace nelka
