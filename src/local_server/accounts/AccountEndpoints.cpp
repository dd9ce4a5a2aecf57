/*
 * Serves a player's own account, the lookup of players, changes to an account, its deletion, and
 * reports. The handlers get the caller's account from outside and refuse by throwing, which undoes
 * what they have stored in the request's transaction. Metadata is shared ground: clients change it
 * through MergeMetadata(), except for the keys that IsServerKey() keeps for the server.
 */
#include "local_server/Backend.h"
#include "local_server/api/ApiRequest.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

namespace nelka::local {
namespace {

constexpr size_t MaxMetadataBytes = 4096;
constexpr qsizetype MaxReasonCharacters = 200;
constexpr qsizetype MaxExplanationCharacters = 1000;

// Adds the wallet and the device to the account's wire form, which leaves both out.
Json OwnAccount(Backend&, const Account& caller, const ApiRequest&) {
    return {{"user", caller.ToWire()}, {"wallet", caller.wallet}, {"devices", Json::array({{{"id", caller.device}}})}};
}

Json DeleteAccount(Backend& backend, const Account& caller, const ApiRequest&) {
    // Clans and storage are cleared while the account's row still exists; the row goes after them.
    backend.clans.Forget(caller);
    backend.storage.RemoveAllOf(caller.id);
    backend.accounts.Remove(caller.id);
    backend.sockets.DisconnectUser(caller.id);
    return Json::object();
}

Json Users(Backend& backend, const Account&, const ApiRequest& request) {
    Json users = Json::array();
    for (const QString& id : request.Ids("ids", "One or more user IDs are invalid.")) {
        // An id without an account is passed over, so the reply can hold fewer users than were
        // asked for.
        if (const std::optional<Account> account = backend.accounts.Find(id)) {
            users.push_back(account->ToWire());
        }
    }
    return WithoutEmpty({{"users", users}});
}

/// Lives and ranking wins are the server's to count.
bool IsServerKey(const std::string& key) {
    // The text may stand anywhere in the key, so "global_leaderboard_wins" is the server's too.
    return key == HeartData::MetadataKey || key.find("_leaderboard_wins") != std::string::npos;
}

size_t ClientBytes(const Json& metadata) {
    size_t bytes = 0;
    for (const auto& [key, value] : metadata.items()) {
        // Counts the key and the value as JSON, quotes included: "a" with the text "xy" takes 1 +
        // 4 = 5 bytes. The server's own keys do not use up the client's allowance.
        bytes += IsServerKey(key) ? 0 : key.size() + value.dump().size();
    }
    return bytes;
}

std::string MergeMetadata(const std::string& stored, const Json& changes) {
    Json metadata = Json::parse(stored);
    for (const auto& [key, value] : changes.items()) {
        // One forbidden key refuses the whole update, since nothing is saved before the loop is
        // through.
        RefuseUnless(!IsServerKey(key), ErrorCode::Denied, "Only the server writes this metadata.");
        RequireInput(!value.is_structured(), "Metadata values must be texts or numbers.");
        // A null leaves the stored value as it is; it does not remove the key.
        if (!value.is_null()) {
            metadata[key] = value;
        }
    }
    // Measures the merged result and not just the changes, so that many small updates cannot add
    // up to more than the limit.
    RequireInput(ClientBytes(metadata) <= MaxMetadataBytes, "Metadata is too large.");
    return metadata.dump();
}

Json UpdateAccount(Backend& backend, const Account& caller, const Fields& payload) {
    Account account = caller;
    const auto update = [&](QString& field, const char* name) {
        // A field that the payload lacks keeps its stored value, because `account` starts as a
        // copy of the caller's.
        if (payload.Has(name)) {
            field = payload.Text(name);
        }
    };
    update(account.displayName, "displayName");
    update(account.timezone, "timezone");
    update(account.location, "location");
    update(account.langTag, "langTag");
    update(account.avatarUrl, "avatarUrl");
    account.metadata = MergeMetadata(account.metadata, payload.Object("metadata").Members());
    backend.accounts.Save(account);
    return Json::object();
}

/// Keeps one report for each pair of players, the latest, for the operators to read.
Json ReportPlayer(Backend& backend, const Account& caller, const Fields& payload) {
    // Get() refuses an unknown player before a report is written.
    const Account target = backend.accounts.Get(payload.Text("target_user_id"));
    RequireInput(target.id != caller.id, "You cannot report yourself.");
    backend.context.db.Execute("INSERT OR REPLACE INTO reports VALUES (?, ?, ?, ?, ?)", caller.id, target.id,
                               payload.Text("reason", MaxReasonCharacters),
                               payload.Text("explanation", MaxExplanationCharacters), backend.context.now);
    return Json::object();
}

}  // namespace

void AddAccountEndpoints(Endpoints& endpoints) {
    endpoints.Add(Route{"GET", "/v2/account", "account", OwnAccount});
    endpoints.Add(Route{"DELETE", "/v2/account", "delete_account", DeleteAccount});
    endpoints.Add(Route{"GET", "/v2/user", "users", Users});
    endpoints.Add(Function{"update_player_account", UpdateAccount});
    endpoints.Add(Function{"report_player", ReportPlayer});
}

}  // namespace nelka::local
