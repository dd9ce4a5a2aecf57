#pragma once

#include "core/IService.h"
#include "engine/Log.h"
#include "server/NakamaConfigData.h"
#include "server/Reply.h"
#include "server/protocol/Session.h"
#include "server/records/Groups.h"
#include "server/records/Rankings.h"
#include "server/storage/StorageRead.h"

namespace nelka {

class BIManager;
class ClanChat;
class NakamaConnection;
class ServerStorage;
class Transport;

/// The game's one client of its server. Every request waits for a running connect attempt, fails at once without a
/// login, is sent once, and answers through its Reply. Trying again is the caller's business.
///     nakama.GetTime({*this, [this](const QDateTime& time) { ... }, [this] { ... }});
class NakamaManager : public IService {
public:
    /// Starts to log in at once, as this device and over the run's transport.
    NakamaManager(const NakamaConfigData& configData, BIManager& biManager);
    NakamaManager(const NakamaConfigData& configData, BIManager& biManager, Transport& transport, QString deviceID);
    ~NakamaManager() override;

    // The connection

    /// Logs in if that has never worked and connects the socket, unless an attempt is running.
    void StartInitialization();
    /// Succeeds when there is a login, as soon as no attempt is running.
    void CheckInitialization(Reply<> reply);
    /// Whether the socket is up. Requests do not depend on it; chat does.
    bool IsConnected() const;
    /// Empty until the first connect on this device.
    QString UserID() const;
    const std::optional<Session>& GetSession() const;

    // Storage objects

    template <class T>
    void GetStorageObjects(const StorageKey& key, Reply<T> reply, StorageRead options = {}) {
        const auto fits = [](const Json& value) { return FromJson<T>(value).has_value(); };
        if (options.onMissing) options.onMissing = reply.Guard(options.onMissing);
        ReadObject(key, options, fits, Reading(reply));
    }
    /// The player's own object as it stands now, for a write that must replace only what was read.
    void ReadPrivateStorageVersion(const StorageKey& key, Reply<StoredValue> reply);
    /// With a version, the write is refused if the object has changed since it had that version.
    void WritePrivateStorageObject(const StorageKey& key, const QString& json, Reply<> reply = {}, double timeout = 10,
                                   const QString& version = {});

    // Time, wallet and account

    /// In the device's zone.
    void GetTime(Reply<QDateTime> reply);
    void UpdateWallet(const Json& changes, Reply<> reply = {});
    void InitializeWallet(const Json& balances, Reply<> reply = {});
    void UpdatePlayerProfile(const ServerAccountData& account, Reply<> reply = {});
    void GetPlayerProfile(Reply<ServerAccountData> reply);
    void GetPlayerProfile(const QString& playerId, Reply<PlayerProfileData> reply);
    void DeleteAccount(Reply<> reply = {});
    void ReportPlayer(const QString& playerId, const QString& reason, const QString& explanation, Reply<> reply);

    // Leaderboards, the tournament, gift and referral codes

    /// With a token, `score` is the total of that token's batch so far, and the server adds only what is new in it.
    void UpdateLeaderboardScore(int score, Reply<> reply = {}, const QString& batchToken = {});
    void UpdateGlobalLeaderboardScore(int score, Reply<> reply = {}, const QString& batchToken = {});
    void UpdateTournamentScore(int score, Reply<> reply = {}, const QString& batchToken = {});
    void GetLeaderboard(LeaderboardType type, Reply<LeaderboardRecordList> reply);
    void GetTournamentLeaderboard(Reply<LeaderboardRecordList> reply);

    template <class TournamentData>
    void UpdatePlayerTournamentData(const TournamentData& data, Reply<TournamentData> reply) {
        Rpc("update_player_tournament_data", ToJson(data), Limit::Short, Reading(reply));
    }
    template <class TournamentData>
    void GetPlayerTournamentData(Reply<TournamentData> reply) {
        Rpc("get_player_tournament_data", {}, Limit::Short, Reading(reply));
    }
    template <class Gift>
    void GetPublicGiftCode(Reply<std::vector<Gift>> reply) {
        Rpc("gift_public_codes", {}, Limit::Long, Reading(reply));
    }
    template <class RewardConfig>
    void VerifyGiftCode(const QString& code, const QString& claimToken, Reply<RewardConfig> reply) {
        Rpc("gift_verify_code", {{"code", code}, {"claim", claimToken}}, Limit::Long, Reading(reply));
    }
    template <class PlayerReferralData>
    void GetReferralData(Reply<PlayerReferralData> reply) {
        Rpc("get_referral_data", {}, Limit::Short, Reading(reply));
    }
    template <class Verdict>
    void UseReferralCode(const QString& code, const QString& claimToken, Reply<Verdict> reply) {
        Rpc("use_referral_code", {{"code", code}, {"claim", claimToken}}, Limit::Short, Reading(reply));
    }

    // Clans

    using Fields = std::map<QString, QString>;

    void CreateGroup(const GroupCreationData& data, Reply<GroupsData> reply);
    void GetGroup(const QString& groupId, Reply<Group> reply);
    void UpdateGroup(const GroupUpdateData& data, Reply<> reply = {});
    void JoinGroup(const QString& groupId, Reply<> reply = {});
    void AcceptJoinRequest(const QString& groupId, const QString& userId, Reply<> reply = {});
    void RemoveMessage(const Fields& fields, Reply<> reply = {});
    void SendHeartRequest(const QString& groupId, Reply<> reply = {});
    void DonateHeart(const Fields& fields, Reply<> reply = {});
    void UpdateFreeLives(const Fields& fields, Reply<> reply = {});

    void ListGroup(Reply<std::vector<Group>> reply);
    void SearchGroup(const QString& query, Reply<std::vector<Group>> reply);
    void ListGroupUsers(const QString& groupId, Reply<std::vector<GroupUser>> reply);
    /// The player's clan, or an empty list; one that they have only applied to does not count.
    void GetUserGroups(Reply<std::vector<Group>> reply);
    /// Fails only without a login: a failed request reads as no clan.
    void GetPlayerGroup(const QString& playerId, Reply<std::optional<GroupData>> reply);
    void KickMember(const QString& groupId, const QStringList& userIds, Reply<> reply = {});
    void PromoteMember(const QString& groupId, const QStringList& userIds, Reply<> reply = {});
    void DemoteMember(const QString& groupId, const QStringList& userIds, Reply<> reply = {});
    void LeaveGroup(const QString& groupId, Reply<> reply = {});
    void RemoveGroup(const QString& groupId, Reply<> reply = {});

    // The clan's chat. Messages arrive through EventBroker::OnMessageRecieve.

    void JoinChat(const QString& groupId, Reply<> reply = {});
    /// The next older page of the history: newest first when it is to be shown on top, else oldest first.
    void ListMessages(bool showOnTop, Reply<> reply = {});
    void ResetChatPagination();
    bool CanLoadMoreMessages() const;
    bool HasMoreMessages() const;
    void SendMessageToChat(const QString& text);
    void SendEmojiToChat(int emojiId);
    void SendSeasonPassMessage(Reply<> reply);
    /// Reports how many are in the clan's channel, and again at every change. It replaces the listener before it.
    void OnlineUser(const QString& groupId, Reply<int> onUpdate);

private:
    /// Short is the default time-out; Long is the transport's own limit.
    enum class Limit { Short, Long };

    /// Calls a server function. A null payload is none, and so is a null answer.
    void Rpc(const char* id, const Json& payload, Limit limit, Reply<Json> reply);
    void AddScore(const char* id, int score, Reply<> reply, const QString& batchToken);
    void ReadObject(const StorageKey& key, const StorageRead& options, bool (*fits)(const Json&), Reply<Json> reply);
    void ListRecords(const QString& path, Reply<LeaderboardRecordList> reply);
    void ChangeMembers(const char* action, const QString& groupId, const QStringList& userIds, Reply<> reply);
    void WriteEmptyProgressCopy();

    /// A reply that reads the answer as a Wire and lets `use` answer `reply`. An answer that is no Wire is a failure.
    template <class Wire, class... Result, class Use>
    Reply<Json> ReadingAs(const Reply<Result...>& reply, Use use) const {
        const auto read = [reply, use](const Json& answer) {
            if (const std::optional<Wire> wire = FromJson<Wire>(answer)) return use(*wire);
            Log::Warning("The server's answer is not the expected record.");
            reply.Fail(RequestFailure::Unread("the answer is not the expected record"));
        };
        return {*this, read, reply.PassOn()};
    }
    template <class T>
    Reply<Json> Reading(const Reply<T>& reply) const {
        return ReadingAs<T>(reply, [reply](const T& value) { reply.Succeed(value); });
    }
    Reply<Json> Unread(const Reply<>& reply) const;

    std::unique_ptr<NakamaConnection> connection;
    std::unique_ptr<ServerStorage> storage;
    std::unique_ptr<ClanChat> chat;
};

}  // namespace nelka
