#pragma once

#include "engine/Json.h"
#include "local_server/Context.h"

namespace nelka::local {

/// A player as the server knows them.
struct Account {
    QString id;
    QString device;  ///< empty for a sample player
    QString username;
    QString displayName;
    QString avatarUrl;
    QString langTag;
    QString location;
    QString timezone;
    std::string metadata;  ///< a JSON object: what the game mirrors, and what the server counts for the player
    std::string wallet;    ///< a JSON object
    Millis created = 0;
    Millis updated = 0;

    bool IsSample() const { return device.isEmpty(); }
    /// The name that other players see.
    QString ShownName() const { return displayName.isEmpty() ? username : displayName; }
    /// A whole number of the metadata; 0 when it is absent or something else.
    std::int64_t Number(const std::string& key) const;
    /// What any player may see of this one.
    Json ToWire() const;
};

/// The players' accounts.
class Accounts {
public:
    explicit Accounts(Context& context) : context(context) {}

    std::optional<Account> Find(const QString& id);
    std::optional<Account> FindByDevice(const QString& device);
    /// Refuses the request when there is no such player.
    Account Get(const QString& id);
    /// The accounts of all these players by id, read at once; refuses the request when one of them is missing.
    QHash<QString, Account> GetAll(const QStringList& ids);

    Account Create(const QString& device);
    void CreateSample(const QString& id, const QString& name, const Json& metadata);
    void Save(const Account& account);
    void SetMetadata(const QString& id, const std::string& key, const Json& value);
    void Remove(const QString& id);

private:
    std::optional<Account> FindWhere(const char* column, const QString& value);

    Context& context;
};

}  // namespace nelka::local
