#pragma once

#include "engine/Owner.h"
#include "platform/store/KeyValueFile.h"

#include <QString>

namespace nelka {

/// Keeps every other game out of a folder. The system releases it when the process ends, however that happens.
class FolderLock {
public:
    /// Creates the folder if need be. Throws when it cannot, or when another game holds it.
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

/// The folder that holds everything of one player. While it is open, DeviceStore, Preferences and DataFolder mean
/// this folder's. Closing it commits nothing: what was not committed is lost, as it is when the game is killed.
class ProfileFolder : public Owner {
    FolderLock lock;

public:
    /// While a frame loop exists, each of its frames ends with a commit.
    explicit ProfileFolder(const QString& folder);
    ~ProfileFolder() override;
    static ProfileFolder& Instance();

    /// The path of a file or sub-folder of the profile.
    QString PathOf(const QString& name) const { return folder + '/' + name; }

    void Commit();

    const QString folder;
    KeyValueFile device;
    KeyValueFile preferences;
};

}  // namespace nelka
