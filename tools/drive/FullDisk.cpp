#include "drive/FullDisk.h"

#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "engine/Failure.h"

#include <string>
#include <utility>

namespace nelka::drive {
namespace {

/// The folder whose files are refused; empty while the disk has room.
std::string fullFolder;
/// The name of a file in that folder that stays writable, with the temporaries written beside it; empty for none.
std::string sparedName;
/// Where the local server keeps its own files, which stand for another machine's disk.
const std::string serverFolder = "/server/";

/// A file that is written whole is first written unnamed beside its place, which the system names "#inode (deleted)".
bool IsUnnamedBeside(const std::string& inside) {
    return inside.starts_with("/#") && inside.find('/', 1) == std::string::npos;
}

/// A plain file that a full disk refuses: any file under the folder but the server's and the spared one.
bool IsRefusedPath(const std::string& path) {
    if (fullFolder.empty() || !path.starts_with(fullFolder + '/')) return false;
    const std::string inside = path.substr(fullFolder.size());
    const bool isSpared = !sparedName.empty() && (inside.starts_with('/' + sparedName) || IsUnnamedBeside(inside));
    return !inside.starts_with(serverFolder) && !isSpared;
}

bool IsRefusedDescriptor(int descriptor) {
    if (fullFolder.empty()) return false;
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    return length > 0 && IsRefusedPath(std::string(path, size_t(length)));
}

/// A file of the layer: the real file follows in the same allocation.
struct File {
    sqlite3_file base;
    /// The folder that the file lies in; a journal or a log is named after its database, so it lies beside it.
    std::string* folder;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_vfs* real = nullptr;
sqlite3_io_methods methods{};

File* Of(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

bool IsRefused(sqlite3_file* file) {
    return !fullFolder.empty() && Of(file)->folder && *Of(file)->folder == fullFolder;
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    if (IsRefused(file)) return SQLITE_FULL;
    return Of(file)->Real()->pMethods->xWrite(Of(file)->Real(), bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (IsRefused(file)) return SQLITE_FULL;
    return Of(file)->Real()->pMethods->xTruncate(Of(file)->Real(), size);
}

int Close(sqlite3_file* file) {
    delete std::exchange(Of(file)->folder, nullptr);
    sqlite3_file* const inner = Of(file)->Real();
    return inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
}

/// Every other method goes to the real file as it is.
template <auto Member, class... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
    return (Of(file)->Real()->pMethods->*Member)(Of(file)->Real(), arguments...);
}

void DefineMethods(const sqlite3_io_methods& inner) {
    using M = sqlite3_io_methods;
    methods = inner;
    methods.xClose = Close;
    methods.xWrite = Write;
    methods.xTruncate = Truncate;
    methods.xRead = Forward<&M::xRead, void*, int, sqlite3_int64>;
    methods.xSync = Forward<&M::xSync, int>;
    methods.xFileSize = Forward<&M::xFileSize, sqlite3_int64*>;
    methods.xLock = Forward<&M::xLock, int>;
    methods.xUnlock = Forward<&M::xUnlock, int>;
    methods.xCheckReservedLock = Forward<&M::xCheckReservedLock, int*>;
    methods.xFileControl = Forward<&M::xFileControl, int, void*>;
    methods.xSectorSize = Forward<&M::xSectorSize>;
    methods.xDeviceCharacteristics = Forward<&M::xDeviceCharacteristics>;
    if (inner.iVersion >= 2) {
        methods.xShmMap = Forward<&M::xShmMap, int, int, int, void volatile**>;
        methods.xShmLock = Forward<&M::xShmLock, int, int, int>;
        methods.xShmBarrier = [](sqlite3_file* file) { Of(file)->Real()->pMethods->xShmBarrier(Of(file)->Real()); };
        methods.xShmUnmap = Forward<&M::xShmUnmap, int>;
    }
    if (inner.iVersion >= 3) {
        methods.xFetch = Forward<&M::xFetch, sqlite3_int64, int, void**>;
        methods.xUnfetch = Forward<&M::xUnfetch, sqlite3_int64, void*>;
    }
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* const layer = Of(file);
    layer->base.pMethods = nullptr;
    layer->folder = nullptr;
    layer->Real()->pMethods = nullptr;
    const int result = real->xOpen(real, name, layer->Real(), flags, outFlags);
    if (result != SQLITE_OK) return result;
    if (!methods.xWrite) DefineMethods(*layer->Real()->pMethods);
    if (name) layer->folder = new std::string(QFileInfo(QString::fromUtf8(name)).absolutePath().toStdString());
    layer->base.pMethods = &methods;
    return SQLITE_OK;
}

sqlite3_vfs& Layer() {
    static sqlite3_vfs layer = [] {
        real = sqlite3_vfs_find(nullptr);
        sqlite3_vfs made = *real;
        made.zName = "nelka-full-disk";
        made.szOsFile = int(sizeof(File)) + real->szOsFile;
        made.xOpen = Open;
        return made;
    }();
    return layer;
}

/// Before any database opens, for one that is open already would not notice the disk filling.
const bool registered = sqlite3_vfs_register(&Layer(), 1) == SQLITE_OK;

}  // namespace

void FullDisk::Fill(const QString& folder, const QString& spared) {
    if (!registered) throw Failure("the full disk's layer could not be put under the databases");
    fullFolder = folder.isEmpty() ? std::string() : QDir(folder).absolutePath().toStdString();
    sparedName = spared.toStdString();
}

}  // namespace nelka::drive

/// Every plain file is written through this call, beneath Qt and the game, which stands in for the system's own: on a
/// full disk it refuses as the system does, and a file that was only buffered meets it at the flush.
extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (nelka::drive::IsRefusedDescriptor(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    return syscall(SYS_write, descriptor, bytes, count);
}
