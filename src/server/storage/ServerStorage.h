#pragma once

#include <set>

#include "engine/Json.h"
#include "server/Reply.h"
#include "server/storage/StorageRead.h"

namespace nelka {

class NakamaConnection;

/// Reads and writes the server's storage objects, and remembers what it has read for the rest of the run.
class ServerStorage : public Owner {
public:
    explicit ServerStorage(NakamaConnection& connection) : connection(connection) {}

    /// `fits` says whether a value is the record that the reader wants; one that is not is never remembered.
    void Read(const StorageKey& key, const StorageRead& options, bool (*fits)(const Json&), Reply<Json> reply);
    /// The player's own object as it stands now, never remembered. One that does not exist is an empty value.
    void ReadVersion(const StorageKey& key, Reply<StoredValue> reply);
    /// Replaces the player's own object, which only they may read and write. What has been read stays as it was.
    /// With a version, the server refuses the write if the object has changed since it had that version. It waits
    /// until the device holds what led to it (NakamaConnection::Report), unless `holdsDeviceState` is false.
    void Write(const StorageKey& key, const QString& json, double timeout, Reply<> reply, const QString& version = {},
               bool holdsDeviceState = true);
    bool HasWritten(const StorageKey& key) const { return written.contains(key.CacheKey()); }

private:
    struct Reader {
        Reply<Json> reply;
        std::function<void()> onMissing;
    };
    /// A read under way and who waits for it, or the value that it gave.
    struct RetrievedData {
        StorageKey key;
        bool (*fits)(const Json&);
        std::vector<Reader> readers;
        std::optional<Json> value;
    };
    using Entry = std::shared_ptr<RetrievedData>;

    void Request(const Entry& entry, bool isPrivateData, double timeout);
    void Receive(const Entry& entry, const Json& answer);
    void Drop(const Entry& entry, const RequestFailure& why, bool isMissing = false);

    NakamaConnection& connection;
    std::map<QString, Entry> retrievedStorageObjects;
    std::set<QString> written;
};

}  // namespace nelka
