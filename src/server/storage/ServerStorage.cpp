/*
 * Fetches and writes storage objects over the connection, and shares one request among the readers
 * that ask for the same key while it runs. A read places an entry in the map, waits for the
 * connection's initialization, sends the request, and ends in Receive, which keeps the value, or
 * in Drop, which forgets the entry so that a later read asks again. Callbacks hold the entry by
 * shared pointer, so it outlives its place in the map. Version reads and writes leave that map
 * untouched.
 */
#include "server/storage/ServerStorage.h"

#include "engine/Log.h"
#include "server/connection/NakamaConnection.h"

namespace nelka {
namespace {

constexpr int ownerOnly = 1;

// The list holds exactly one object, which is why the answer's readers look only at its front
// element.
HttpRequest StorageRequest(const char* method, const char* listName, const Json& object, double timeout) {
    const Json body{{listName, Json::array({object})}};
    return {.url = "/v2/storage", .method = method, .body = ToJsonText(body).toUtf8(), .timeoutSeconds = timeout};
}

Json ObjectId(const StorageKey& key, const QString& owner) {
    return {{"collection", key.collection}, {"key", key.key}, {"user_id", owner}};
}

// Tells three cases apart: an empty list gives an empty StoredValue, a sound object gives its
// value and version, and anything else gives nullopt. The value is JSON text within JSON, so it is
// parsed again; the text "[1]" parses but is no object, and so gives nullopt.
std::optional<StoredValue> StoredValueOf(const Json& answer) {
    const Json& objects = Member(answer, "objects");
    if (objects.empty()) return StoredValue();
    const std::optional<Json> value = ParseJson(FromJson<QString>(Member(objects.front(), "value")).value_or(""));
    const std::optional<QString> version = FromJson<QString>(Member(objects.front(), "version"));
    if (!value || !value->is_object() || !version || version->isEmpty()) return std::nullopt;
    return StoredValue{*value, *version};
}

}  // namespace

void ServerStorage::Read(const StorageKey& key, const StorageRead& options, bool (*fits)(const Json&),
                         Reply<Json> reply) {
    const auto found = retrievedStorageObjects.find(key.CacheKey());
    if (options.catchData && found != retrievedStorageObjects.end()) {
        const Entry entry = found->second;
        // An entry without a value is still under way, so this reader joins its queue and no
        // second request is sent.
        return entry->value ? reply.Succeed(*entry->value) : entry->readers.push_back({reply, options.onMissing});
    }

    const Entry entry = std::make_shared<RetrievedData>(key, fits);
    entry->readers.push_back({reply, options.onMissing});
    // Registered before the initialization check, so that reads made during the wait find it. With
    // catchData off it replaces an older entry, whose own readers are still answered when its
    // request ends.
    retrievedStorageObjects[key.CacheKey()] = entry;
    Log::Debug(key.CacheKey() + " waiting for initialization task.");
    connection.CheckInitialization({*this,
                                    [this, entry, options] { Request(entry, options.isPrivateData, options.timeout); },
                                    [this, entry](const RequestFailure& why) { Drop(entry, why); }});
}

void ServerStorage::Request(const Entry& entry, bool isPrivateData, double timeout) {
    // The session is read here, after initialization has succeeded, and not when the read was
    // asked for.
    const Json id = ObjectId(entry->key, isPrivateData ? connection.GetSession()->userId : QString());
    connection.Call(StorageRequest("POST", "object_ids", id, timeout),
                    {*this, [this, entry](const Json& answer) { Receive(entry, answer); },
                     [this, entry](const RequestFailure& why) { Drop(entry, why); }});
}

// Values stay out of the log: a private one may hold a phone number.
void ServerStorage::Receive(const Entry& entry, const Json& answer) {
    const QString name = entry->key.collection + ':' + entry->key.key;
    const Json& objects = Member(answer, "objects");
    if (objects.empty()) {
        Log::Info(name + " does not exist");
        return Drop(entry, RequestFailure::Unread(name + " does not exist"), true);
    }
    const std::optional<QString> text = FromJson<QString>(Member(objects.front(), "value"));
    const std::optional<Json> value = ParseJson(text.value_or(QString()));
    if (!value || !entry->fits(*value)) {
        Log::Warning(name + " is not the expected record");
        return Drop(entry, RequestFailure::Unread(name + " is not the expected record"));
    }

    Log::Info(name + " has been successfully retrieved");
    // Set before the readers are called: one that reads the same key again from its callback can
    // be answered at once. The exchange empties the queue first, so such a call cannot change the
    // list being walked.
    entry->value = value;
    for (const Reader& reader : std::exchange(entry->readers, {})) Log::Shield([&] { reader.reply.Succeed(*value); });
}

void ServerStorage::Drop(const Entry& entry, const RequestFailure& why, bool isMissing) {
    // Compares the entry and not the key: a newer read may have taken the key's place, and the
    // failure of the older one must not remove it.
    std::erase_if(retrievedStorageObjects, [&](const auto& cached) { return cached.second == entry; });
    for (const Reader& reader : std::exchange(entry->readers, {})) {
        Log::Shield([&] { isMissing&& reader.onMissing ? reader.onMissing() : reader.reply.Fail(why); });
    }
}

void ServerStorage::ReadVersion(const StorageKey& key, Reply<StoredValue> reply) {
    const auto request = [this, key, reply] {
        const auto read = [key, reply](const Json& answer) {
            const std::optional<StoredValue> stored = StoredValueOf(answer);
            if (!stored) Log::Warning(key.CacheKey() + " is not the expected record");
            stored ? reply.Succeed(*stored) : reply.Fail(RequestFailure::Unread("not the expected record"));
        };
        const Json id = ObjectId(key, connection.GetSession()->userId);
        connection.Call(StorageRequest("POST", "object_ids", id, defaultTimeout), {*this, read, reply.PassOn()});
    };
    connection.CheckInitialization({*this, request, reply.PassOn()});
}

void ServerStorage::Write(const StorageKey& key, const QString& json, double timeout, Reply<> reply,
                          const QString& version, bool holdsDeviceState) {
    const Json object{
        {"collection", key.collection},  {"key", key.key},    {"value", json}, {"permission_read", ownerOnly},
        {"permission_write", ownerOnly}, {"version", version}};
    // Marked before the answer arrives and kept if the write fails, so HasWritten tells of an
    // attempt, not of a success.
    written.insert(key.CacheKey());
    const auto onSuccess = [key, reply](const Json&) {
        Log::Info(key.CacheKey() + "Storage object has been successfully written");
        reply.Succeed();
    };
    HttpRequest request = StorageRequest("PUT", "objects", object, timeout);
    const Reply<Json> answer{*this, onSuccess, reply.PassOn()};
    holdsDeviceState ? connection.Report(std::move(request), answer) : connection.Call(std::move(request), answer);
}

}  // namespace nelka
