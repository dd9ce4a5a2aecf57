/*
 * Passes the static calls of both stores on to the open profile's two files. Put() and DeleteKey()
 * change memory at once, and the file follows with the next successful commit. Without an open
 * profile these calls throw.
 */
#include "platform/store/DeviceStore.h"

#include "engine/Log.h"
#include "platform/store/ProfileFolder.h"

namespace nelka {

void ReportWrongKind(const QString& key) {
    Log::Warning(QString("The value stored under '%1' is of another kind").arg(key));
}

// Reading writes nothing back, so the file keeps the original number until something else is saved
// under the key.
void ReportClamped(const QString& key, const Json& value) {
    Log::Warning(QString("The number stored under '%1' (%2) is beyond what this build can hold, and is read as the "
                         "nearest it can")
                     .arg(key, ToJsonText(value)));
}

void DeviceStore::Put(const QString& key, Json value) {
    ProfileFolder::Instance().device.Set(key, std::move(value));
}

void DeviceStore::DeleteKey(const QString& key) {
    ProfileFolder::Instance().device.Remove(key);
}

// The pointer leads into the profile's own map, so DeleteKey() on the same key leaves it invalid.
const Json* DeviceStore::Find(const QString& key) {
    return ProfileFolder::Instance().device.Find(key);
}

bool DeviceStore::SyncToDisk() {
    return ProfileFolder::Instance().device.SyncToDisk();
}

KeyValueFile::Trouble DeviceStore::Trouble() {
    return ProfileFolder::Instance().device.CurrentTrouble();
}

void Preferences::Put(const QString& key, Json value) {
    ProfileFolder::Instance().preferences.Set(key, std::move(value));
}

void Preferences::DeleteKey(const QString& key) {
    ProfileFolder::Instance().preferences.Remove(key);
}

const Json* Preferences::Find(const QString& key) {
    return ProfileFolder::Instance().preferences.Find(key);
}

}  // namespace nelka
