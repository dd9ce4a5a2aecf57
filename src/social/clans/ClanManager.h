#pragma once

#include "core/IService.h"
#include "core/time/Backoff.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "server/Reply.h"
#include "server/records/Groups.h"
#include "social/clans/lives/ClanLives.h"

namespace nelka {

class Node;
class NakamaManager;
struct JoinRequest;

/// The strip of a profile that names the player's clan, lent to the profile's screen: placed on `strip`, hidden for a
/// player without a clan.
void PlaceClanOfPlayer(const Node& strip, const QString& playerId);

/// The player's own clan and its members, kept for every clan screen, and the requests that change them or cost
/// something. Requests that only pass through, the screens make of `nakamaManager` itself.
class ClanManager : public IService {
public:
    static constexpr int UnlockAtLevelIndex = 39;

    /// The codes of the server's notifications about the player's membership.
    static constexpr int addedToClanCode = -4;
    static constexpr int noLongerMemberCode = 2;

    /// Starts to read the player's clan, whatever their level.
    explicit ClanManager(NakamaManager& nakamaManager);

    /// Null until the clan, its members and its chat are all there. A group without an id is "no clan".
    const Group* TryGetGroupData() const { return groupData ? &*groupData : nullptr; }
    /// The server has said that the player is in no clan.
    bool IsWithoutClan() const { return groupData && groupData->Id.isEmpty(); }
    /// A member or an applicant as last listed, or null.
    const GroupUser* FindMember(const QString& userId) const;

    /// Forgets the clan and reads it again, retrying until that succeeds; `delay` is the first wait.
    void RefreshGroupData(double delay = 1);

    /// Takes the price once the clan exists. It must not be called while IsCreating.
    void CreateGroup(const GroupCreationData& data, Reply<GroupsData> reply);
    bool IsCreating() const { return isCreating; }
    /// Enters an open clan, or applies to a closed one.
    void JoinGroup(const Group& group, Reply<> reply);
    void LeaveGroup(const QString& groupId, Reply<> reply);
    void RemoveGroup(const QString& groupId, Reply<> reply);

    /// Both take the request out of the chat once it is answered.
    void AcceptJoinRequest(const JoinRequest& request, Reply<> reply);
    void DeclineJoinRequest(const JoinRequest& request, Reply<> reply);

    /// Tells the clan, if there is one, that the player has bought a season pass. Called as the pass is granted, so
    /// that the message is saved with it: it is kept on the device until the server has it, through outages,
    /// restarts and a full disk, and goes once.
    void SendSeasonPassMessage();

    /// The player has left, or the server has admitted or removed them. The cache is up to date or being read.
    Event<> membershipChanged;

    NakamaManager& nakamaManager;
    ClanLives lives{nakamaManager};

private:
    static constexpr double retryGrowth = 2.5;

    void Forget();
    void GetGroupData();
    void GetGroupUserData(const Group& group);
    void HearNotification(int code);
    Reply<> ThenLeave(Reply<> reply);
    Reply<> ThenRemoveMessage(const JoinRequest& request, Reply<> reply);
    Task SendOwedPassMessages();
    /// Until the clan has been read and the line is up.
    Task ReachTheClan();
    Task SendOnePassMessage();

    std::optional<Group> groupData;
    std::vector<GroupUser> groupUserDataList;
    /// Owns the requests of the running read, so that a late answer cannot bring back a clan that has been left.
    std::optional<Owner> reading;
    Backoff groupRetry{retryGrowth};
    Backoff memberRetry{retryGrowth};
    bool isCreating = false;
    /// Whether the server took the pass message last sent; nothing while it has not answered.
    std::optional<bool> passMessageTaken;
};

}  // namespace nelka
