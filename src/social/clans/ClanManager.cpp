/*
 * Keeps a cached copy of the player's clan and sends the requests that change it. A read runs in
 * steps, groups, then members, then chat, and fills the cache only after the last one; joining,
 * founding and membership notifications start it anew, while leaving writes "no clan" directly.
 * Two marks on the device outlive a restart: a founding not yet paid for, settled by the server's
 * answer or by the next read, and the count of pass messages owed, which an endless task works
 * off.
 */
#include "social/clans/ClanManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "social/clans/ClanRules.h"
#include "social/clans/chat/ChatRules.h"

namespace nelka {
namespace {

/// Stored while a clan is being founded, so that it is paid for even if the server's answer never comes.
const QString foundingKey = "CLAN-FOUNDING-IN-TRANSIT";
/// How many season-pass messages the player's clan is still to hear.
const QString owedPassMessagesKey = "CLAN-SEASON-PASS-MESSAGES-OWED";
constexpr double passMessageRetrySeconds = 2;
constexpr double firstReconnectSeconds = 15;
constexpr double lastReconnectSeconds = 60;

int OwedPassMessages() {
    return DeviceStore::Load(owedPassMessagesKey, 0);
}

void SetOwedPassMessages(int count) {
    count > 0 ? DeviceStore::Save(owedPassMessagesKey, count) : DeviceStore::DeleteKey(owedPassMessagesKey);
}

// The mark goes before the coins do, so a second call for the same founding finds no mark and
// charges nothing. Without a founded clan the mark is dropped and the player keeps the coins.
void SettleFounding(bool isFounded) {
    if (!DeviceStore::KeyExists(foundingKey)) return;
    DeviceStore::DeleteKey(foundingKey);
    if (!isFounded) return;
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, -ClanRules::creationPrice,
                                                           "ClanCreation");
}

}  // namespace

ClanManager::ClanManager(NakamaManager& nakamaManager) : nakamaManager(nakamaManager) {
    EventBroker::OnNotificationCodeReceived.Add(*this, &ClanManager::HearNotification);
    RefreshGroupData();
    SendOwedPassMessages();
}

const GroupUser* ClanManager::FindMember(const QString& userId) const {
    return ClanRules::FindUser(groupUserDataList, userId);
}

void ClanManager::RefreshGroupData(double delay) {
    Forget();
    // Forget resets this backoff as well, so the caller's delay has to be set after it.
    groupRetry.Reset(delay);
    GetGroupData();
}

void ClanManager::Forget() {
    groupData.reset();
    groupUserDataList.clear();
    reading.emplace();
    groupRetry.Reset();
    memberRetry.Reset();
}

// Needs Forget to have run first, since that fills `reading`, which owns the request.
void ClanManager::GetGroupData() {
    const auto onGroups = [this](const std::vector<Group>& groups) {
        // While a creation is under way, a read that finds no clan proves nothing. Settling then
        // would drop the mark, and the later success would charge nothing. After a restart no
        // creation is under way, so this read decides: the player pays if they created the clan
        // found.
        if (!isCreating) SettleFounding(!groups.empty() && groups.front().CreatorId == nakamaManager.UserID());
        if (!groups.empty()) return GetGroupUserData(groups.front());
        // An empty Group means the server has answered "no clan"; an empty optional means that
        // nothing is known yet.
        groupData = Group();
    };
    nakamaManager.GetUserGroups({*reading, onGroups, [this] { groupRetry.Schedule([this] { GetGroupData(); }); }});
}

void ClanManager::GetGroupUserData(const Group& group) {
    // A failure of the member list or of the chat starts again from the member list, with the
    // group already found.
    const auto retry = [=, this] { memberRetry.Schedule([=, this] { GetGroupUserData(group); }); };
    const auto joinChat = [=, this](const std::vector<GroupUser>& users) {
        // Clan and members are stored together and last, so nobody sees a clan whose members or
        // chat are still missing.
        const auto keep = [=, this] {
            groupData = group;
            groupUserDataList = users;
        };
        nakamaManager.JoinChat(group.Id, {*reading, keep, retry});
    };
    nakamaManager.ListGroupUsers(group.Id, {*reading, joinChat, retry});
}

void ClanManager::HearNotification(int code) {
    if (code != addedToClanCode && code != noLongerMemberCode) return;
    RefreshGroupData();
    membershipChanged.Raise();
}

void ClanManager::CreateGroup(const GroupCreationData& data, Reply<GroupsData> reply) {
    const auto onCreated = [=, this](const GroupsData& created) {
        isCreating = false;
        ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Clan", "Avatar", data.GroupIcon);
        SettleFounding(true);
        RefreshGroupData();
        EventBroker::CallOnRefreshClan();
        reply.Succeed(created);
    };
    // The mark stays on the device, because a failure may mean only that the answer was lost. The
    // next read of the clan settles it.
    const auto onFailure = [=, this](const RequestFailure& why) {
        isCreating = false;
        reply.Fail(why);
    };
    isCreating = true;
    // Saved before the request leaves, so that a restart at any later moment still finds it.
    DeviceStore::Save(foundingKey, true);
    nakamaManager.CreateGroup(data, {*this, onCreated, onFailure});
}

void ClanManager::JoinGroup(const Group& group, Reply<> reply) {
    const auto fail = reply.PassOn();
    // Joining a closed clan only files a request, so the clan screens are told to refresh only for
    // an open one. Whether it was open is fixed here, when the request is made.
    const auto onJoined = [=, this, isOpen = group.Open.value] {
        ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Clan", "Join", isOpen ? "OpenGroupJoin" : "RequestSent");
        RefreshGroupData();
        if (isOpen) EventBroker::CallOnRefreshClan();
        reply.Succeed();
    };
    const auto join = [=, this, id = group.Id] { nakamaManager.JoinGroup(id, {*this, onJoined, fail}); };
    if (ClanDetails(group).requiredLevel == 0) return join();

    // The server goes by the account's level, which is only as new as the last upload of the progress.
    const ServerAccountData level{.metadata = {{"level_number", SaveAndLoadData::LevelIndex() + 1}}};
    // The join goes out only after the upload has succeeded; if the upload fails, the caller hears
    // of it as a failure to join.
    nakamaManager.UpdatePlayerProfile(level, {*this, join, fail});
}

void ClanManager::LeaveGroup(const QString& groupId, Reply<> reply) {
    nakamaManager.LeaveGroup(groupId, ThenLeave(reply));
}

void ClanManager::RemoveGroup(const QString& groupId, Reply<> reply) {
    nakamaManager.RemoveGroup(groupId, ThenLeave(reply));
}

// Wraps the caller's reply for both ways out of a clan. On success Forget drops any read still
// running before "no clan" is written, so both the caller and the listeners, who hear in that
// order, find the cache up to date. On failure the cache is left alone.
Reply<> ClanManager::ThenLeave(Reply<> reply) {
    const auto leave = [=, this] {
        Forget();
        groupData = Group();
        reply.Succeed();
        membershipChanged.Raise();
    };
    return {*this, leave, reply.PassOn()};
}

void ClanManager::AcceptJoinRequest(const JoinRequest& request, Reply<> reply) {
    nakamaManager.AcceptJoinRequest(request.group_id, request.user_id, ThenRemoveMessage(request, reply));
}

void ClanManager::DeclineJoinRequest(const JoinRequest& request, Reply<> reply) {
    nakamaManager.KickMember(request.group_id, {request.user_id}, ThenRemoveMessage(request, reply));
}

// Chains the removal of the chat message to the answer of the request. The caller's reply is
// settled by the removal, or earlier if answering the request failed.
Reply<> ClanManager::ThenRemoveMessage(const JoinRequest& request, Reply<> reply) {
    const NakamaManager::Fields message{{"channel_id", "3." + request.group_id + ".."},
                                        {"message_id", request.messageId},
                                        {"sender_id", request.user_id}};
    return {*this, [=, this] { nakamaManager.RemoveMessage(message, reply); }, reply.PassOn()};
}

void ClanManager::SendSeasonPassMessage() {
    // Only raises the count on the device; the task started in the constructor notices it and does
    // the sending.
    SetOwedPassMessages(OwedPassMessages() + 1);
}

Task ClanManager::SendOwedPassMessages() {
    for (;;) {
        co_await Until([] { return OwedPassMessages() > 0; });
        co_await ReachTheClan();
        if (IsWithoutClan()) {
            // There is no clan to tell, so the whole count is dropped rather than kept for a clan
            // joined later.
            SetOwedPassMessages(0);
        } else {
            co_await SendOnePassMessage();
        }
    }
}

// Nothing else may ask for the line again while the player stays at home, and a read of the clan that failed while it
// was down may be waiting long for its next try.
Task ClanManager::ReachTheClan() {
    const auto isReached = [this] { return groupData && nakamaManager.IsConnected(); };
    // The waits between tries are 15, 30 and then 60 seconds for as long as it takes. Each try
    // mends what is missing: the line if it is down, otherwise the read of the clan.
    for (double wait = firstReconnectSeconds; !isReached(); wait = std::min(2 * wait, lastReconnectSeconds)) {
        nakamaManager.IsConnected() ? RefreshGroupData() : nakamaManager.StartInitialization();
        const double askedAt = Time::RealTime();
        co_await Until([&] { return isReached() || Time::RealTime() - askedAt > wait; });
    }
}

// The message leaves the disk's list before it goes, so that no kill can send it twice, and comes back to the list
// when the server has not taken it.
Task ClanManager::SendOnePassMessage() {
    SetOwedPassMessages(OwedPassMessages() - 1);
    if (DeviceStore::SyncToDisk()) {
        // Cleared before sending, so that the wait below cannot take the previous message's answer
        // for this one.
        passMessageTaken.reset();
        nakamaManager.SendSeasonPassMessage(
            {*this, [this] { passMessageTaken = true; }, [this] { passMessageTaken = false; }});
        co_await Until([this] { return passMessageTaken.has_value(); });
        if (*passMessageTaken) co_return;
    }
    // The count is read again instead of restoring the old number, because another pass may have
    // been bought during the wait. With 2 owed, 1 is stored while sending; a purchase makes it 2,
    // and a failure then makes it 3.
    SetOwedPassMessages(OwedPassMessages() + 1);
    co_await RealSeconds(passMessageRetrySeconds);
}

}  // namespace nelka
