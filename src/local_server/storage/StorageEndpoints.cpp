/*
 * Answers players' batched reads and writes of storage objects. Both routes turn each entry of the
 * request body into an ObjectId: a read may name an owner, while a write is bound to the caller.
 * Entries run one after another against the shared Storage, so a later write sees what an earlier
 * one in the same request stored. Reads return whole objects, writes only receipts.
 */
#include "local_server/Backend.h"
#include "local_server/api/ApiRequest.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

namespace nelka::local {
namespace {

constexpr size_t MaxObjectsPerRequest = 32;
constexpr int MaxObjectsPerPlayer = 64;

// The owner is passed in, not taken from the fields, so that each endpoint decides whose objects
// an entry can reach.
ObjectId IdOf(const Fields& fields, const QString& owner) {
    const ObjectId id{owner, fields.Text("collection"), fields.Text("key")};
    RequireInput(!id.collection.isEmpty() && !id.key.isEmpty(), "Invalid collection or key value supplied.");
    return id;
}

Json Receipt(const StoredObject& object) {
    return {{"collection", object.id.collection},
            {"key", object.id.key},
            {"user_id", object.id.owner},
            {"version", object.Version()},
            {"create_time", TimeText(object.created)},
            {"update_time", TimeText(object.updated)}};
}

Json ToWire(const StoredObject& object) {
    Json wire = Receipt(object);
    wire["value"] = object.value;
    // The number is the enumerator's position, 0 for Nobody to 2 for Everyone, so reordering
    // Readers would change what clients are told.
    wire["permission_read"] = int(object.readers);
    wire["permission_write"] = int(object.ownerMayWrite);
    return WithoutEmpty(std::move(wire));
}

/// An object that the caller may not read looks the same as one that does not exist.
Json Read(Backend& backend, const Account& caller, const ApiRequest& request) {
    Json objects = Json::array();
    for (const Fields& wanted : request.Body().Objects("object_ids", MaxObjectsPerRequest)) {
        const QString owner = wanted.Text("user_id");
        RequireInput(owner.isEmpty() || IsId(owner), "Invalid user ID - make sure user ID is a valid UUID.");
        // An entry without a user ID asks for the system user's object.
        const auto object = backend.storage.Find(IdOf(wanted, owner.isEmpty() ? SystemUserId : owner));
        if (object && object->MayBeReadBy(caller.id)) {
            objects.push_back(ToWire(*object));
        }
    }
    return WithoutEmpty({{"objects", std::move(objects)}});
}

/// No version overwrites whatever is there; "*" only creates.
bool VersionAllows(const QString& version, const std::optional<StoredObject>& existing) {
    // With a stored version "a1", a request passes with "" or "a1" and fails with "b2" or "*".
    // With nothing stored, "" and "*" pass and "a1" fails.
    return version.isEmpty() || version == (existing ? existing->Version() : "*");
}

/// Rank rewards are the server's to give: their owner takes them by emptying the object, and can add none. The
/// emptied object may name the emptying by a token in "claim", which `Rankings` keeps when it adds rewards.
bool MayOnlyBeEmptied(const ObjectId& id) {
    return id.collection == "unclaimed_rewards";
}

bool IsEmptied(const Json& value) {
    // {} and {"claim": "x"} count as emptied; {"claim": 5} and {"claim": "x", "gold": 1} do not.
    return value.empty() || (value.size() == 1 && value.contains("claim") && value["claim"].is_string());
}

StoredObject WriteOne(Storage& storage, const QString& owner, const Fields& fields) {
    // Permissions start from the StoredObject defaults, not from the existing object, so a write
    // that leaves them out resets them.
    StoredObject object{IdOf(fields, owner), fields.Bytes("value")};
    const Json value = ParseUntrusted(object.value);
    RequireInput(value.is_object(), "Value must be a JSON object.");
    RequireInput(IsEmptied(value) || !MayOnlyBeEmptied(object.id), "Storage write rejected - permission denied.");
    if (fields.Has("permission_read")) {
        object.readers = Readers(fields.Integer("permission_read", 0, 2));
    }
    if (fields.Has("permission_write")) {
        object.ownerMayWrite = fields.Integer("permission_write", 0, 1) == 1;
    }

    const std::optional<StoredObject> existing = storage.Find(object.id);
    // The stored permission decides, not the one being written, so the write that forbids further
    // writes still goes through.
    RequireInput(!existing || existing->ownerMayWrite, "Storage write rejected - permission denied.");
    RequireInput(VersionAllows(fields.Text("version"), existing), "Storage write rejected - version check failed.");
    // The limit applies only to new objects: a player with 64 can still overwrite any of them but
    // cannot add another.
    RequireInput(existing || storage.CountOf(owner) < MaxObjectsPerPlayer,
                 "Storage write rejected - too many objects.");
    storage.Put(object);
    // The local object still has zero times, so the receipt needs the stored one.
    return *storage.Find(object.id);
}

Json Write(Backend& backend, const Account& caller, const ApiRequest& request) {
    Json acks = Json::array();
    for (const Fields& fields : request.Body().Objects("objects", MaxObjectsPerRequest)) {
        acks.push_back(Receipt(WriteOne(backend.storage, caller.id, fields)));
    }
    return WithoutEmpty({{"acks", acks}});
}

}  // namespace

void AddStorageEndpoints(Endpoints& endpoints) {
    endpoints.Add(Route{"POST", "/v2/storage", "read", Read});
    endpoints.Add(Route{"PUT", "/v2/storage", "write", Write});
}

}  // namespace nelka::local
