#pragma once

#include <deque>
#include <map>

#include "core/audio/TapButton.h"
#include "engine/Behaviour.h"
#include "social/clans/chat/ChatRules.h"
#include "social/clans/chat/ClanMessage.h"

namespace nelka {

class ChatFeed;
class ClanManager;
class ClanMessageHeartRequest;
class HeartRequestButton;

/// The clan's chat: it turns every entry of the channel into an item, pages back through the history, and sends what
/// the player writes. A page of history is shown newest first, a few entries a frame: what is in view comes at once,
/// and the rest above it.
class PlayerClan : public Behaviour {
public:
    PlayerClan();

    /// Begins with the newest page of this clan's history. The chat must be empty.
    void Setup(const QString& groupId);

private:
    void DeleteAllChats();
    void LoadPage(bool older);
    void OfferMoreMessages(bool hasMore);
    void OnSendMessage();

    void OnMessageRecieved(const ChannelMessage& entry, bool realTime);
    Task ShowPage(bool older);
    void Display(const ChannelMessage& entry, bool realTime);
    void DisplayChat(const ChannelMessage& entry, bool realTime);
    void DisplayNotice(const ChannelMessage& entry, bool realTime);
    void DisplayJoinRequest(const ChannelMessage& entry, bool realTime);
    void DisplayHeartMessage(const ChannelMessage& entry, bool realTime);
    void RemoveHeartMessage(const QString& messageId);
    void UpdateLivesBadge();
    ClanMessageData DataOf(const ChannelMessage& entry) const;

    ClanManager& clanManager;
    ChatFeed& feed;
    HeartRequestButton& requestButton;
    /// Empty while no clan's chat is shown.
    QString groupId;
    /// The page of history that is arriving, in the order of arrival.
    std::vector<ChannelMessage> arrivingPage;
    struct Arrival {
        ChannelMessage entry;
        bool realTime = false;
    };
    /// What is still to be shown, in the order of showing.
    std::deque<Arrival> waiting;
    SoleTask showing;
    /// The open requests for lives, by message id.
    std::map<QString, Weak<ClanMessageHeartRequest>> activeMessages;
    const TextField messageInput = Child<TextField>("messageInput");
    const TapButton btnLoadMoreMessages = Child<TapButton>("btnLoadMoreMessages");
    const Node notif = Child<Node>("notif");
};

}  // namespace nelka
