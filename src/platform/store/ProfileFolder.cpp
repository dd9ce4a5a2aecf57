/*
 * Opens and locks a player's folder and makes it the one that Instance() returns. The lock is the
 * first member, so it is held before either store opens its file, and a second game fails without
 * touching them. If a loop exists at construction, both stores commit at the end of its frames.
 */
#include "platform/store/ProfileFolder.h"

#include "engine/Loop.h"

#include <QDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace nelka {
namespace {

ProfileFolder* instance = nullptr;

}  // namespace

FolderLock::FolderLock(const QString& folder) {
    QDir().mkpath(folder);
    // Closing on exec keeps a child program from inheriting the descriptor, and with it the lock.
    descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw UnusableProfile(UnusableProfile::Cause::ReadOnly, "cannot use " + folder + " as the profile folder");
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor);
        throw UnusableProfile(UnusableProfile::Cause::InUse,
                              "another game is already running on the profile " + folder);
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

ProfileFolder::ProfileFolder(const QString& folder)
    : lock(folder),
      folder(QDir(folder).absolutePath()),
      device(PathOf("device.sqlite")),
      preferences(PathOf("preferences.sqlite")) {
    instance = this;
    if (Loop::Exists()) Loop::Current().frameEnded.Add(*this, &ProfileFolder::Commit);
}

ProfileFolder::~ProfileFolder() {
    // A profile opened later may have taken over the pointer, which then must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

ProfileFolder& ProfileFolder::Instance() {
    if (!instance) {
        throw Failure("no profile is open");
    }
    return *instance;
}

void ProfileFolder::Commit() {
    device.Commit();
    preferences.Commit();
}

}  // namespace nelka
