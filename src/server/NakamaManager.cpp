/*
 * Gives the game one entry to its server and leaves the work to three helpers: the connection, and
 * the storage and chat built on it. Server functions go through Rpc, which packs the payload and
 * picks how it is sent, while accounts and record lists are asked for by plain HTTP paths. Answers
 * come back later through Reply objects, so handlers keep copies of what they need. Methods that
 * want only success or failure wrap their reply with Unread.
 */
#include "server/NakamaManager.h"

#include "engine/Time.h"
#include "platform/net/Transport.h"
#include "platform/os/Os.h"
#include "server/chat/ClanChat.h"
#include "server/connection/NakamaConnection.h"
#include "server/protocol/Path.h"
#include "server/save/PlayerProgressData.h"
#include "server/storage/ServerStorage.h"

namespace nelka {
namespace {

const QString tournamentName = "cash_reward_tournament";

struct TimeAnswer {
    QString time;
};
NELKA_RECORD(TimeAnswer, time)

struct Account {
    ServerUser user;
};
NELKA_RECORD(Account, user)

struct UserList {
    std::vector<ServerUser> users;
};
NELKA_RECORD(UserList, users)

/// The functions that only read. Every other one tells the server what the player has done, or claims something for
/// them, and so waits until the device holds it (NakamaConnection::Report).
bool OnlyReads(const char* id) {
    // A function missing from this set is sent as a report, so a new one that only reads must be
    // added here if it isn't to wait. One that changes something must stay out.
    static const std::set<QString> readers{"time", "get_group_with_id", "get_player_tournament_data",
                                           "get_referral_data", "gift_public_codes"};
    return readers.contains(id);
}

/// Date and time are read apart: as one they would be taken for local, and fail in the hour that summer time skips.
QDateTime ReadUtc(const QString& text) {
    // The first space divides the text: the date stands before it, and everything after it must be
    // exactly the time. Fractions of a second or a zone at the end make the time invalid.
    const QDate date = QDate::fromString(text.section(' ', 0, 0), "yyyy-MM-dd");
    const QTime time = QTime::fromString(text.section(' ', 1), "HH:mm:ss");
    // Qt turns a valid date with an invalid time into midnight, so a bad time has to be caught
    // here. A bad date needs no check, as it makes the whole QDateTime invalid.
    return time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

ServerAccountData AccountDataOf(const ServerUser& user) {
    using Metadata = decltype(ServerAccountData::metadata);
    // Metadata arrives as JSON text inside the user record. If it can't be read, the default takes
    // its place and the rest of the profile still gets through.
    return {.userName = user.username,
            .displayName = user.displayName,
            .timezone = user.timezone,
            .location = user.location,
            .langTag = user.langTag,
            .avatarUrl = user.avatarUrl,
            .accountCreationDate = user.createTime.toUTC().toString(Qt::ISODate),
            .metadata = FromJsonText<Metadata>(user.metadata).value_or(Metadata())};
}

}  // namespace

NakamaManager::NakamaManager(const NakamaConfigData& configData, BIManager& biManager)
    : NakamaManager(configData, biManager, Transport::Current(), Os::DeviceId()) {}

// Storage and chat are built on the connection, so it must exist before them. Transport and device
// id are passed in here, while the shorter constructor takes them from the platform.
NakamaManager::NakamaManager(const NakamaConfigData& configData, BIManager& biManager, Transport& transport,
                             QString deviceID)
    : connection(std::make_unique<NakamaConnection>(configData, biManager, transport, std::move(deviceID))),
      storage(std::make_unique<ServerStorage>(*connection)),
      chat(std::make_unique<ClanChat>(*connection)) {
    // Subscribed before the initialization starts, so that the creation of an account can't be
    // missed.
    connection->accountCreated.Add(*this, &NakamaManager::WriteEmptyProgressCopy);
    StartInitialization();
}

// Defined here and not in the header, because a unique_ptr can delete the helpers only where their
// types are complete.
NakamaManager::~NakamaManager() = default;

void NakamaManager::StartInitialization() {
    connection->StartInitialization();
}

void NakamaManager::CheckInitialization(Reply<> reply) {
    connection->CheckInitialization(std::move(reply));
}

bool NakamaManager::IsConnected() const {
    return connection->IsConnected();
}

QString NakamaManager::UserID() const {
    return NakamaConnection::UserID();
}

const std::optional<Session>& NakamaManager::GetSession() const {
    return connection->GetSession();
}

void NakamaManager::ReadObject(const StorageKey& key, const StorageRead& options, bool (*fits)(const Json&),
                               Reply<Json> reply) {
    storage->Read(key, options, fits, std::move(reply));
}

void NakamaManager::ReadPrivateStorageVersion(const StorageKey& key, Reply<StoredValue> reply) {
    storage->ReadVersion(key, std::move(reply));
}

void NakamaManager::WritePrivateStorageObject(const StorageKey& key, const QString& json, Reply<> reply, double timeout,
                                              const QString& version) {
    storage->Write(key, json, timeout, std::move(reply), version);
}

void NakamaManager::WriteEmptyProgressCopy() {
    // Requests work without the socket, so real progress may have gone up before the first connect.
    const StorageKey key = Collections::Save_Progress::player_progress;
    if (storage->HasWritten(key)) return;
    // It holds nothing of the device's, and must come before the reads that wait for the first connect.
    storage->Write(key, ToJsonText(PlayerProgressData()), defaultTimeout, {}, {}, false);
}

void NakamaManager::Rpc(const char* id, const Json& payload, Limit limit, Reply<Json> reply) {
    // Both ways, the payload travels as JSON text inside a JSON string.
    HttpRequest request{.url = Path("/v2/rpc/%1", QString(id)), .method = "POST"};
    // Converted twice on purpose: the first call makes the JSON text, the second quotes it as a
    // string, so {"score":5} is sent as "{\"score\":5}". A null payload sends no body at all.
    if (!payload.is_null()) request.body = ToJsonText(ToJsonText(payload)).toUtf8();
    // With Limit::Long the request keeps the timeout that HttpRequest sets by itself.
    if (limit == Limit::Short) request.timeoutSeconds = defaultTimeout;
    // A missing or unreadable payload becomes a null Json and still counts as success here.
    // Whether that is a failure is for the reader of the value to decide, as GetTime does.
    const auto unwrap = [reply](const Json& answer) {
        const QString text = FromJson<QString>(Member(answer, "payload")).value_or(QString());
        reply.Succeed(ParseJson(text).value_or(Json()));
    };
    const Reply<Json> answer{*this, unwrap, reply.PassOn()};
    OnlyReads(id) ? connection->Call(request, answer) : connection->Report(request, answer);
}

// Fits a reply without a value to calls that deliver JSON: the answer's content is dropped, and
// only its arrival counts.
Reply<Json> NakamaManager::Unread(const Reply<>& reply) const {
    return {*this, [reply](const Json&) { reply.Succeed(); }, reply.PassOn()};
}

void NakamaManager::GetTime(Reply<QDateTime> reply) {
    // The optional tells two failures apart: no value means an empty payload, a value with an
    // invalid time means unreadable text. Both are logged and reach the caller as a failure, so a
    // successful reply always carries a valid time.
    const auto read = [reply](const std::optional<TimeAnswer>& answer) {
        const QDateTime time = answer ? DeviceClock::InZone(ReadUtc(answer->time)) : QDateTime();
        if (!time.isValid()) {
            const QString problem = answer ? "unreadable server time" : "empty payload for time request";
            Log::Warning(problem);
            return reply.Fail(RequestFailure::Unread(problem));
        }
        Log::Info("got nakama time" + time.toString(Qt::ISODate));
        reply.Succeed(time);
    };
    Rpc("time", {}, Limit::Short, ReadingAs<std::optional<TimeAnswer>>(reply, read));
}

void NakamaManager::UpdateWallet(const Json& changes, Reply<> reply) {
    Rpc("update_wallet", changes, Limit::Long, Unread(reply));
}

void NakamaManager::InitializeWallet(const Json& balances, Reply<> reply) {
    Rpc("initialize_wallet", balances, Limit::Long, Unread(reply));
}

void NakamaManager::UpdatePlayerProfile(const ServerAccountData& account, Reply<> reply) {
    Rpc("update_player_account", ToJson(account), Limit::Long, Unread(reply));
}

// The player's own account has a path of its own and doesn't go through Rpc, so its answer is
// plain JSON without the inner string.
void NakamaManager::GetPlayerProfile(Reply<ServerAccountData> reply) {
    const auto read = [reply](const Account& account) { reply.Succeed(AccountDataOf(account.user)); };
    connection->Call({"/v2/account"}, ReadingAs<Account>(reply, read));
}

void NakamaManager::GetPlayerProfile(const QString& playerId, Reply<PlayerProfileData> reply) {
    const auto read = [reply](const UserList& list) {
        // The request names a single id but is answered with a list. An empty list means that
        // there is no such player and becomes a failure; otherwise the username of the first entry
        // is all that is passed on.
        list.users.empty() ? reply.Fail(RequestFailure::Unread("no such player"))
                           : reply.Succeed({list.users.front().username});
    };
    connection->Call({Path("/v2/user?ids=%1", playerId)}, ReadingAs<UserList>(reply, read));
}

void NakamaManager::DeleteAccount(Reply<> reply) {
    connection->Call({"/v2/account", "DELETE"}, Unread(reply));
}

void NakamaManager::ReportPlayer(const QString& playerId, const QString& reason, const QString& explanation,
                                 Reply<> reply) {
    const Json report{{"target_user_id", playerId}, {"reason", reason}, {"explanation", explanation}};
    Rpc("report_player", report, Limit::Long, Unread(reply));
}

void NakamaManager::UpdateLeaderboardScore(int score, Reply<> reply, const QString& batchToken) {
    AddScore("update_leaderboard_score", score, std::move(reply), batchToken);
}

void NakamaManager::UpdateGlobalLeaderboardScore(int score, Reply<> reply, const QString& batchToken) {
    AddScore("update_global_leaderboard_score", score, std::move(reply), batchToken);
}

void NakamaManager::UpdateTournamentScore(int score, Reply<> reply, const QString& batchToken) {
    AddScore("update_cash_reward_tournament_score", score, std::move(reply), batchToken);
}

// Shared by the three score methods, which differ only in the function's id. These ids are not
// among the reading ones, so Rpc sends them as reports. Without a batch token the payload holds
// the score alone, and the server gets nothing by which to recognize a repeat.
void NakamaManager::AddScore(const char* id, int score, Reply<> reply, const QString& batchToken) {
    Json payload{{"score", score}};
    if (!batchToken.isEmpty()) payload["claim"] = batchToken;
    Rpc(id, payload, Limit::Short, Unread(reply));
}

void NakamaManager::GetLeaderboard(LeaderboardType type, Reply<LeaderboardRecordList> reply) {
    // The board's name is made from the name of the enum value in lower case, so renaming a value
    // would ask the server for another board.
    ListRecords("/v2/leaderboard/" + EnumName(type).toLower() + "_leaderboard", std::move(reply));
}

void NakamaManager::GetTournamentLeaderboard(Reply<LeaderboardRecordList> reply) {
    ListRecords("/v2/tournament/" + tournamentName, std::move(reply));
}

void NakamaManager::ListRecords(const QString& path, Reply<LeaderboardRecordList> reply) {
    // Runs only once the initialization check has succeeded, because it reads the user id from the
    // session, which is empty before a login. That may be long after ListRecords has returned,
    // hence the copies of path and reply.
    const auto request = [this, path, reply] {
        const QString query = Path("?owner_ids=%1&limit=100", GetSession()->userId);
        connection->Call({.url = path + query, .timeoutSeconds = defaultTimeout}, Reading(reply));
    };
    CheckInitialization({*this, request, reply.PassOn()});
}

}  // namespace nelka
