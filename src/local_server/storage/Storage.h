#pragma once

#include "engine/Json.h"
#include "local_server/Context.h"

namespace nelka::local {

enum class Readers { Nobody, Owner, Everyone };

struct ObjectId {
    QString owner;
    QString collection;
    QString key;
};

/// A JSON object kept for a player, or for all of them when the system user owns it.
struct StoredObject {
    ObjectId id;
    std::string value;
    Readers readers = Readers::Owner;
    bool ownerMayWrite = true;
    Millis created = 0;
    Millis updated = 0;

    QString Version() const;
    bool MayBeReadBy(const QString& userId) const;
};

/// The storage objects. A public one that the database lacks is the file content/server/storage/COLLECTION/KEY.json,
/// so an update of the game brings its new shop or announcements to a database that already exists.
class Storage {
public:
    explicit Storage(Context& context) : context(context) {}

    std::optional<StoredObject> Find(const ObjectId& id);
    /// The value of an object; an empty one when there is none.
    Json ValueOf(const ObjectId& id);
    void Put(const StoredObject& object);
    int CountOf(const QString& owner);
    void RemoveAllOf(const QString& owner);

private:
    std::optional<StoredObject> FindInSeed(const ObjectId& id) const;

    Context& context;
};

}  // namespace nelka::local
