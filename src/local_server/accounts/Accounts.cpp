/*
 * Reads and writes the rows of the users table as whole accounts. The reads share one column list
 * and one conversion by position, and an edit reads an account, changes the copy and saves it
 * whole. Times come from `context.now`, which the caller must have set, and no method starts a
 * transaction itself.
 */
#include "local_server/accounts/Accounts.h"

#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

#include <algorithm>

namespace nelka::local {

std::int64_t Account::Number(const std::string& key) const {
    // An absent key yields null, which is no integer and so gives 0, as do 3.5 and the text "3".
    // The metadata itself must be a JSON object, or this throws.
    const Json value = Json::parse(metadata).value(key, Json());
    return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

Json Account::ToWire() const {
    // Device and wallet are left out, as other players receive this too. The metadata goes out as
    // a text that holds JSON, not as a nested object.
    return WithoutEmpty({{"id", id},
                         {"username", username},
                         {"display_name", displayName},
                         {"avatar_url", avatarUrl},
                         {"lang_tag", langTag},
                         {"location", location},
                         {"timezone", timezone},
                         {"metadata", metadata},
                         {"create_time", TimeText(created)},
                         {"update_time", TimeText(updated)}});
}

std::optional<Account> Accounts::Find(const QString& id) {
    return FindWhere("id", id);
}

std::optional<Account> Accounts::FindByDevice(const QString& device) {
    return FindWhere("device", device);
}

Account Accounts::Get(const QString& id) {
    const std::optional<Account> account = Find(id);
    RefuseUnless(account.has_value(), ErrorCode::NotFound, "User account not found.");
    return *account;
}

Account Accounts::Create(const QString& device) {
    const QString id = NewId();
    const QString username = RandomText("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", 10);
    context.db.Execute("INSERT INTO users (id, device, username, created, updated) VALUES (?, ?, ?, ?, ?)", id, device,
                       username, context.now, context.now);
    // Read back so that the result also holds the defaults that the table gives the columns not
    // named in the insert.
    return Get(id);
}

void Accounts::CreateSample(const QString& id, const QString& name, const Json& metadata) {
    // The numbered parameters are used twice: the name is both username and display name, and both
    // times are the same moment.
    context.db.Execute(
        "INSERT INTO users (id, username, display_name, metadata, created, updated) VALUES (?1, ?2, ?2, ?3, ?4, ?4)",
        id, name, metadata.dump(), context.now);
}

void Accounts::Save(const Account& account) {
    // Id, device, username and creation time are not written, so changes to them in `account` are
    // lost. An id without a row changes nothing and raises no error.
    context.db.Execute(
        "UPDATE users SET display_name = ?, avatar_url = ?, lang_tag = ?, location = ?, timezone = ?,"
        " metadata = ?, wallet = ?, updated = ? WHERE id = ?",
        account.displayName, account.avatarUrl, account.langTag, account.location, account.timezone, account.metadata,
        account.wallet, context.now, account.id);
}

// Reads the account afresh, so the other keys keep their stored values. An Account read before
// this call still holds the old metadata, and saving it afterwards would undo the change.
void Accounts::SetMetadata(const QString& id, const std::string& key, const Json& value) {
    Account account = Get(id);
    Json metadata = Json::parse(account.metadata);
    metadata[key] = value;
    account.metadata = metadata.dump();
    Save(account);
}

void Accounts::Remove(const QString& id) {
    context.db.Execute("DELETE FROM users WHERE id = ?", id);
}

namespace {

// The order must match the positions in AccountOf(). A null device is read as an empty text, by
// which IsSample() knows a sample player.
constexpr const char* AccountColumns =
    "SELECT id, coalesce(device, ''), username, display_name, avatar_url, lang_tag, location,"
    " timezone, metadata, wallet, created, updated FROM users WHERE ";

Account AccountOf(const SqliteStatement& row) {
    return Account{row.Text(0), row.Text(1), row.Text(2),  row.Text(3),  row.Text(4),     row.Text(5),
                   row.Text(6), row.Text(7), row.Bytes(8), row.Bytes(9), row.Integer(10), row.Integer(11)};
}

}  // namespace

QHash<QString, Account> Accounts::GetAll(const QStringList& ids) {
    // All ids travel as one JSON array in a single parameter, so the statement stays the same for
    // any number of them.
    Json idList = Json::array();
    for (const QString& id : ids) idList.push_back(id.toStdString());
    QHash<QString, Account> found;
    const std::string sql = std::string(AccountColumns) + "id IN (SELECT value FROM json_each(?))";
    for (auto row = context.db.Query(sql.c_str(), idList.dump()); row.Step();) {
        Account account = AccountOf(row);
        found.insert(account.id, std::move(account));
    }
    // Checks each id rather than comparing counts, because a repeated id yields only one row: "a",
    // "a" finds one account and passes. An empty list passes with an empty result.
    const bool allFound = std::ranges::all_of(ids, [&](const QString& id) { return found.contains(id); });
    RefuseUnless(allFound, ErrorCode::NotFound, "User account not found.");
    return found;
}

// `column` becomes part of the SQL text, so it must be a fixed name from the code; the value is
// bound as a parameter.
std::optional<Account> Accounts::FindWhere(const char* column, const QString& value) {
    const std::string sql = AccountColumns + std::string(column) + " = ?";
    auto row = context.db.Query(sql.c_str(), value);
    if (!row.Step()) {
        return std::nullopt;
    }
    return AccountOf(row);
}

}  // namespace nelka::local
