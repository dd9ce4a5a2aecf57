#include "social/clans/chat/PlayerClan.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "engine/Time.h"
#include "server/NakamaManager.h"
#include "social/Toasts.h"
#include "social/clans/ClanManager.h"
#include "social/clans/ClanRules.h"
#include "social/clans/chat/ChatFeed.h"
#include "social/clans/chat/ClanMessageJoinRequest.h"
#include "social/clans/chat/Popup_Emoji.h"
#include "social/clans/lives/ClanMessageHeartRequest.h"
#include "social/clans/lives/HeartRequestButton.h"

namespace nelka {
namespace {

constexpr int entriesInAFrame = 6;

/// An application waits for an answer, and the news that one was accepted is the answer to it: both go to the chat's
/// end, however old they are.
bool StaysAtTheEnd(const ChannelMessage& entry) {
    return entry.code == MessageCode::Added ||
           (entry.code == MessageCode::Chat && ChatRules::BodyOf(entry).type == MessageTypes::joinPermision);
}

}  // namespace

PlayerClan::PlayerClan()
    : clanManager(ServiceLocator::Find<ClanManager>()),
      feed(Child<ChatFeed>("chatList")),
      requestButton(Child<HeartRequestButton>("heartRequest")) {
    messageInput.SetMaximumLength(ClanRules::maxMessageLength);
    messageInput.OnAccepted(*this, [this] { OnSendMessage(); });
    Child<TapButton>("sendButton").OnClick(*this, &PlayerClan::OnSendMessage);
    Child<TapButton>("emojiButton").OnClick(*this, [] { OpenOverlay<Popup_Emoji>(); });
    btnLoadMoreMessages.OnClick(*this, [this] { LoadPage(true); });
    EventBroker::OnMessageRecieve.Add(*this, &PlayerClan::OnMessageRecieved);
    EventBroker::OnDeleteAllChats.Add(*this, &PlayerClan::DeleteAllChats);
}

void PlayerClan::Setup(const QString& id) {
    groupId = id;
    requestButton.Setup(groupId);
    LoadPage(false);
}

void PlayerClan::DeleteAllChats() {
    groupId.clear();
    arrivingPage.clear();
    waiting.clear();
    showing.Stop();
    activeMessages.clear();
    feed.Clear();
    clanManager.nakamaManager.ResetChatPagination();
    btnLoadMoreMessages.SetActive(false);
    UpdateLivesBadge();
}

/// After a failed first page the button is there too, and fetches the newest page.
void PlayerClan::LoadPage(bool older) {
    const auto onFailure = [=, this] {
        OfferMoreMessages(true);
        older ? Log::Error("Eroooooooooooooooooooooooooor") : ShowConnectionFailure();
    };
    btnLoadMoreMessages.SetInteractable(false);
    clanManager.nakamaManager.ListMessages(older, {*this, [=, this] { showing = ShowPage(older); }, onFailure});
}

void PlayerClan::OfferMoreMessages(bool hasMore) {
    btnLoadMoreMessages.SetActive(hasMore);
    btnLoadMoreMessages.SetInteractable(true);
}

void PlayerClan::OnSendMessage() {
    const QString text = messageInput.Text().trimmed();
    if (text.isEmpty()) return;
    clanManager.nakamaManager.SendMessageToChat(text);
    messageInput.SetText({});
    feed.ScrollToNewest();
}

void PlayerClan::OnMessageRecieved(const ChannelMessage& entry, bool realTime) {
    if (groupId.isEmpty() || !clanManager.TryGetGroupData()) return;
    if (!realTime) return arrivingPage.push_back(entry);
    // Behind the history that is still being shown, so that a change to one of its entries comes after it.
    showing.IsRunning() ? waiting.push_back({entry, true}) : Display(entry, true);
}

/// The first page comes oldest first, and every older one newest first. The applications and acceptances go to the
/// chat's end, so they are shown last, oldest first. The next page can be asked for once this one is shown, so that
/// pages never mingle.
Task PlayerClan::ShowPage(bool older) {
    if (!older) std::ranges::reverse(arrivingPage);
    std::ranges::reverse(std::ranges::stable_partition(arrivingPage, std::not_fn(StaysAtTheEnd)));
    for (ChannelMessage& entry : arrivingPage) waiting.push_back({std::move(entry), false});
    arrivingPage.clear();
    for (int count = 1; !waiting.empty(); ++count) {
        const Arrival next = std::move(waiting.front());
        waiting.pop_front();
        Display(next.entry, next.realTime);
        if (count % entriesInAFrame == 0) co_await NextFrame();
    }
    OfferMoreMessages(clanManager.nakamaManager.CanLoadMoreMessages());
}

void PlayerClan::Display(const ChannelMessage& entry, bool realTime) {
    switch (entry.code) {
        case MessageCode::Chat: return DisplayChat(entry, realTime);
        case MessageCode::Edited: return DisplayHeartMessage(entry, realTime);
        case MessageCode::Removed: return RemoveHeartMessage(entry.messageId);
        case MessageCode::Joined:
        case MessageCode::Added:
            if (!realTime) return DisplayNotice(entry, realTime);
            // The newcomer's name and face are not known yet.
            clanManager.RefreshGroupData();
            return EventBroker::CallOnRefreshClan();
        default: return DisplayNotice(entry, realTime);
    }
}

void PlayerClan::DisplayChat(const ChannelMessage& entry, bool realTime) {
    const ClanMessageData data = DataOf(entry);
    switch (ChatRules::BodyOf(entry).type) {
        case MessageTypes::content: feed.Add<ClanMessageNormal>(realTime, data); break;
        case MessageTypes::emoji: feed.Add<ClanMessageEmoji>(realTime, data); break;
        case MessageTypes::seasonPass:
            if (!data.sender.isSelf) feed.Add<ClanMessageSeasonPass>(realTime, data);
            break;
        case MessageTypes::joinPermision: DisplayJoinRequest(entry, realTime); break;
        case MessageTypes::heartRequest: DisplayHeartMessage(entry, realTime); break;
        default: break;
    }
}

void PlayerClan::DisplayNotice(const ChannelMessage& entry, bool realTime) {
    const QString text = ChatRules::NoticeText(entry.code, DataOf(entry).sender.name);
    if (!text.isEmpty()) feed.Add<ClanNotice>(realTime || StaysAtTheEnd(entry), text);
}

/// It waits for an answer, so it goes at the end however old it is.
void PlayerClan::DisplayJoinRequest(const ChannelMessage& entry, bool realTime) {
    const std::optional<JoinRequest> request = ChatRules::JoinRequestOf(entry, groupId);
    const GroupUser* const player = clanManager.FindMember(clanManager.nakamaManager.UserID());
    if (!request || !player || !ClanRules::IsOfficer(player->state)) return;
    // Declining is a kick: the history must not offer it for someone who has been admitted since.
    const GroupUser* const applicant = clanManager.FindMember(request->user_id);
    const bool isAdmitted = !realTime && applicant && applicant->state != GroupState::JoinRequest;
    if (!isAdmitted) feed.Add<ClanMessageJoinRequest>(true, *request);
}

void PlayerClan::DisplayHeartMessage(const ChannelMessage& entry, bool realTime) {
    const std::optional<HeartRequest> request = ChatRules::HeartRequestOf(entry, groupId);
    if (!request) return;
    Weak<ClanMessageHeartRequest>& item = activeMessages[entry.messageId];
    if (!item) {
        item = feed.Add<ClanMessageHeartRequest>(realTime, DataOf(entry));
        item->given.Add(*this, [this] { UpdateLivesBadge(); });
    }
    item->Show(*request);
    UpdateLivesBadge();
}

void PlayerClan::RemoveHeartMessage(const QString& messageId) {
    if (const auto entry = activeMessages.extract(messageId)) entry.mapped()->Destroy();
    UpdateLivesBadge();
}

void PlayerClan::UpdateLivesBadge() {
    notif.SetActive(std::ranges::any_of(activeMessages, [](const auto& entry) { return entry.second->CanGive(); }));
}

ClanMessageData PlayerClan::DataOf(const ChannelMessage& entry) const {
    const QString senderId = ChatRules::SenderOf(entry);
    const GroupUser* const member = clanManager.FindMember(senderId);
    return {.sender = member ? PlayerCard::Of(member->user) : PlayerCard::Read(senderId, {}),
            .message = ChatRules::BodyOf(entry).content,
            .time = ChatRules::AgeText(entry.createTime.secsTo(DeviceClock::Now()))};
}

}  // namespace nelka
