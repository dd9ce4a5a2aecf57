// NakamaManager's requests about clans and their chat.

#include "core/EventBroker.h"
#include "server/NakamaManager.h"
#include "server/chat/ClanChat.h"
#include "server/connection/NakamaConnection.h"
#include "server/protocol/Path.h"

namespace nelka {
namespace {

struct GroupList {
    std::vector<Group> groups;
};
NELKA_RECORD(GroupList, groups)

struct MemberList {
    std::vector<GroupUser> group_users;
};
NELKA_RECORD(MemberList, group_users)

struct Membership {
    Group group;
    // Leader is the default, so a membership built without a state differs from JoinRequest and
    // GetUserGroups keeps it.
    GroupState state = GroupState::Leader;
};
NELKA_RECORD(Membership, group, state)

/// The two requests that act on another player's behalf go into the log, payload and all, so that a report of a lost
/// life or message can be traced. As info: a line above it would say that something went wrong.
void Trace(const char* operation, const Json& payload) {
    Log::Info(QString("----------%1------------").arg(operation));
    Log::Info(ToJsonText(payload));
}

struct MembershipList {
    std::vector<Membership> user_groups;
};
NELKA_RECORD(MembershipList, user_groups)

HttpRequest FirstMembershipOf(const QString& userId) {
    // Asks for one membership at most, so the lists that GetUserGroups and GetPlayerGroup read
    // should hold none or one.
    return {Path("/v2/user/%1/group?limit=1", userId)};
}

}  // namespace

void NakamaManager::CreateGroup(const GroupCreationData& data, Reply<GroupsData> reply) {
    // A failure does not prove that no clan was made: an answer that was lost on the way, or that
    // does not read as GroupsData, fails the reply too.
    Rpc("create_clan", ToJson(data), Limit::Long, Reading(reply));
}

void NakamaManager::GetGroup(const QString& groupId, Reply<Group> reply) {
    // The answer is read as a list although one id was asked for. Its first entry is the result;
    // an empty list becomes an Unreadable failure, so front() is not called on it.
    const auto first = [reply](const std::vector<Group>& groups) {
        groups.empty() ? reply.Fail(RequestFailure::Unread("no such group")) : reply.Succeed(groups.front());
    };
    Rpc("get_group_with_id", {{"group_id", groupId}}, Limit::Long, ReadingAs<std::vector<Group>>(reply, first));
}

void NakamaManager::UpdateGroup(const GroupUpdateData& data, Reply<> reply) {
    Rpc("update_clan", ToJson(data), Limit::Long, Unread(reply));
}

void NakamaManager::JoinGroup(const QString& groupId, Reply<> reply) {
    Rpc("join_clan", {{"group_id", groupId}}, Limit::Long, Unread(reply));
}

void NakamaManager::AcceptJoinRequest(const QString& groupId, const QString& userId, Reply<> reply) {
    // The answer's content is not looked at. The event goes out before the caller hears of the
    // success, and since ReadingAs ties this step to the manager, it goes out even when the
    // reply's own owner is gone.
    const auto announce = [reply](const Json&) {
        EventBroker::CallOnJoinRequestAccept();
        reply.Succeed();
    };
    Rpc("accept_join_request", {{"group_id", groupId}, {"user_id", userId}}, Limit::Long,
        ReadingAs<Json>(reply, announce));
}

void NakamaManager::RemoveMessage(const Fields& fields, Reply<> reply) {
    // Logged ahead of the call, so the trace exists even when the request then fails.
    Trace("RemoveMessage", ToJson(fields));
    Rpc("delete_clan_message", ToJson(fields), Limit::Long, Unread(reply));
}

void NakamaManager::SendHeartRequest(const QString& groupId, Reply<> reply) {
    Rpc("send_heart_request", {{"group_id", groupId}}, Limit::Long, Unread(reply));
}

void NakamaManager::DonateHeart(const Fields& fields, Reply<> reply) {
    Trace("DonateHeart", ToJson(fields));
    Rpc("donate_heart", ToJson(fields), Limit::Long, Unread(reply));
}

void NakamaManager::UpdateFreeLives(const Fields& fields, Reply<> reply) {
    Rpc("use_free_heart", ToJson(fields), Limit::Long, Unread(reply));
}

void NakamaManager::ListGroup(Reply<std::vector<Group>> reply) {
    // The list comes wrapped in a record, so GroupList is read first and its list alone is passed
    // on. An empty list is a success.
    const auto read = [reply](const GroupList& list) { reply.Succeed(list.groups); };
    connection->Call({"/v2/group?limit=10"}, ReadingAs<GroupList>(reply, read));
}

void NakamaManager::SearchGroup(const QString& query, Reply<std::vector<Group>> reply) {
    const auto read = [reply](const GroupList& list) { reply.Succeed(list.groups); };
    // The query goes between percent signs: "cat" is sent as the name "%cat%", and an empty query
    // as "%%". No page after these twenty is fetched.
    connection->Call({Path("/v2/group?name=%1&limit=20", '%' + query + '%')}, ReadingAs<GroupList>(reply, read));
}

void NakamaManager::ListGroupUsers(const QString& groupId, Reply<std::vector<GroupUser>> reply) {
    const auto read = [reply](const MemberList& list) { reply.Succeed(list.group_users); };
    connection->Call({Path("/v2/group/%1/user?limit=50", groupId)}, ReadingAs<MemberList>(reply, read));
}

void NakamaManager::GetUserGroups(Reply<std::vector<Group>> reply) {
    const auto read = [reply](const MembershipList& list) {
        std::vector<Group> groups;
        for (const Membership& membership : list.user_groups) {
            // A player whose one entry is an application gets an empty list, as a success and not
            // as a failure.
            if (membership.state != GroupState::JoinRequest) groups.push_back(membership.group);
        }
        reply.Succeed(groups);
    };
    // The user id is read inside the callback because the session is an optional that may be empty
    // until CheckInitialization succeeds. Read any earlier, it could be dereferenced without a
    // login.
    const auto request = [this, reply, read] {
        connection->Call(FirstMembershipOf(GetSession()->userId), ReadingAs<MembershipList>(reply, read));
    };
    CheckInitialization({*this, request, reply.PassOn()});
}

void NakamaManager::GetPlayerGroup(const QString& playerId, Reply<std::optional<GroupData>> reply) {
    // Serves two cases: an empty membership list, and a failure of the request itself.
    const auto none = [reply] { reply.Succeed(std::nullopt); };
    const auto read = [reply, none](const MembershipList& list) {
        if (list.user_groups.empty()) return none();
        const Group& group = list.user_groups.front().group;
        reply.Succeed(GroupData{group.Name, group.AvatarUrl});
    };
    // The callback may run after this method has returned, so playerId, reply and both handlers
    // are captured by value.
    const auto request = [=, this] {
        // With `none` as the inner reply's failure handler, a refused request and an unreadable
        // answer both end as a success without a clan. The missing login is caught outside, by the
        // PassOn below, and stays a failure.
        connection->Call(FirstMembershipOf(playerId), Reading<MembershipList>({*this, read, none}));
    };
    CheckInitialization({*this, request, reply.PassOn()});
}

void NakamaManager::KickMember(const QString& groupId, const QStringList& userIds, Reply<> reply) {
    ChangeMembers("kick", groupId, userIds, std::move(reply));
}

void NakamaManager::PromoteMember(const QString& groupId, const QStringList& userIds, Reply<> reply) {
    ChangeMembers("promote", groupId, userIds, std::move(reply));
}

void NakamaManager::DemoteMember(const QString& groupId, const QStringList& userIds, Reply<> reply) {
    ChangeMembers("demote", groupId, userIds, std::move(reply));
}

// The members go in the query: named in the body, the server reports success and does nothing.
void NakamaManager::ChangeMembers(const char* action, const QString& groupId, const QStringList& userIds,
                                  Reply<> reply) {
    // Each id becomes its own user_ids parameter. Kicking "a" and "b" from group "g" posts to
    // /v2/group/g/kick?user_ids=a&user_ids=b. An empty list is not caught here: the request still
    // goes out, ending in the question mark.
    QStringList query;
    for (const QString& id : userIds) query << Path("user_ids=%1", id);
    connection->Call({Path("/v2/group/%1/%2?", groupId, QString(action)) + query.join('&'), "POST"}, Unread(reply));
}

void NakamaManager::LeaveGroup(const QString& groupId, Reply<> reply) {
    connection->Call({Path("/v2/group/%1/leave", groupId), "POST"}, Unread(reply));
}

void NakamaManager::RemoveGroup(const QString& groupId, Reply<> reply) {
    connection->Call({Path("/v2/group/%1", groupId), "DELETE"}, Unread(reply));
}

void NakamaManager::JoinChat(const QString& groupId, Reply<> reply) {
    chat->Join(groupId, std::move(reply));
}

void NakamaManager::ListMessages(bool showOnTop, Reply<> reply) {
    chat->ListMessages(showOnTop, std::move(reply));
}

void NakamaManager::ResetChatPagination() {
    chat->ResetPagination();
}

bool NakamaManager::CanLoadMoreMessages() const {
    return chat->CanLoadMoreMessages();
}

bool NakamaManager::HasMoreMessages() const {
    return chat->HasMoreMessages();
}

void NakamaManager::SendMessageToChat(const QString& text) {
    // No reply is passed, so the caller does not learn whether the message went out. The same
    // holds for emojis.
    chat->Send({MessageTypes::content, text});
}

void NakamaManager::SendEmojiToChat(int emojiId) {
    // The id travels as decimal text in the message's content, so 7 is sent as "7".
    chat->Send({MessageTypes::emoji, QString::number(emojiId)});
}

void NakamaManager::SendSeasonPassMessage(Reply<> reply) {
    // The type says everything here, so the text stays empty.
    chat->Send({MessageTypes::seasonPass, {}}, std::move(reply));
}

void NakamaManager::OnlineUser(const QString& groupId, Reply<int> onUpdate) {
    // This reply is used as a listener: Succeed leaves it intact, so it can report many counts,
    // and it falls silent once its owner is gone.
    chat->WatchOnlineUsers(groupId, std::move(onUpdate));
}

}  // namespace nelka
