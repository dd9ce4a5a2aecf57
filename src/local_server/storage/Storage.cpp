/*
 * Stores JSON texts by owner, collection and key in the objects table. For the system user, files
 * of the seed stand in where no row exists. The permissions are only recorded here: Find, ValueOf
 * and Put do not test them, so code that acts for a player has to do that itself.
 */
#include "local_server/storage/Storage.h"

#include "local_server/api/Wire.h"
#include "local_server/files/Files.h"

#include <QCryptographicHash>

namespace nelka::local {

QString StoredObject::Version() const {
    // Depends on the value alone, so writing the same text again leaves the version as it was.
    return QString::fromLatin1(QCryptographicHash::hash(QByteArrayView(value), QCryptographicHash::Md5).toHex());
}

bool StoredObject::MayBeReadBy(const QString& userId) const {
    // With Readers::Nobody even the owner is refused.
    return readers == Readers::Everyone || (readers == Readers::Owner && id.owner == userId);
}

std::optional<StoredObject> Storage::Find(const ObjectId& id) {
    auto row = context.db.Query(
        "SELECT value, readable, writable, created, updated FROM objects"
        " WHERE owner = ? AND collection = ? AND key = ?",
        id.owner, id.collection, id.key);
    if (!row.Step()) {
        // A row in the database goes before the seed file of the same name, so a system object can
        // be replaced by storing one.
        return id.owner == SystemUserId ? FindInSeed(id) : std::nullopt;
    }
    return StoredObject{id, row.Bytes(0), Readers(row.Integer(1)), row.Integer(2) != 0, row.Integer(3), row.Integer(4)};
}

Json Storage::ValueOf(const ObjectId& id) {
    const std::optional<StoredObject> object = Find(id);
    // A missing object reads as an empty one, so callers can add members and store the result
    // without a case for the first time.
    return object ? Json::parse(object->value) : Json::object();
}

// On an existing object, everything but the creation time is replaced, including the permissions,
// so each call has to give the readers and the write flag that should hold afterwards.
void Storage::Put(const StoredObject& object) {
    context.db.Execute(
        "INSERT INTO objects VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7)"
        " ON CONFLICT DO UPDATE SET value = ?4, readable = ?5, writable = ?6, updated = ?7",
        object.id.owner, object.id.collection, object.id.key, object.value, int(object.readers), object.ownerMayWrite,
        context.now);
}

int Storage::CountOf(const QString& owner) {
    auto row = context.db.Query("SELECT count(*) FROM objects WHERE owner = ?", owner);
    // An aggregate without grouping yields one row even for an owner without objects, so the
    // result of Step needs no test.
    row.Step();
    return int(row.Integer(0));
}

void Storage::RemoveAllOf(const QString& owner) {
    context.db.Execute("DELETE FROM objects WHERE owner = ?", owner);
}

std::optional<StoredObject> Storage::FindInSeed(const ObjectId& id) const {
    const std::optional<QByteArray> file = ReadSeedFile("storage", id.collection + '/' + id.key + ".json");
    if (!file) {
        return std::nullopt;
    }
    // A file has no stored times, so both are the moment of reading and move on with each call,
    // while Version stays the same as long as the file does.
    return StoredObject{id, file->toStdString(), Readers::Everyone, false, context.now, context.now};
}

}  // namespace nelka::local
