/*
 * Stands a file system in front of SQLite's default one that forwards each call and reports writes
 * and truncations of main database files to a watch. Opening a file lays a `File` and the real
 * file side by side in SQLite's allocation, and from then on the methods in `watchedMethods` reach
 * the real file through that `File`. Calls on the file system itself find their target through
 * `pAppData`. A watch may throw: the exception becomes an SQLite error code before it reaches
 * SQLite. `EarlyWriteBack` is one such watch, which can be put before another to spread the disk's
 * work over a long write.
 */
#include "platform/database/watched_file.h"

#include "platform/failure.h"

#include <QFile>

#include <atomic>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace velmora {
namespace {

/// An open file: SQLite's own follows it in the same allocation.
struct File {
    // Must stay the first member: SQLite hands back a pointer to this base, and `fileOf` casts it
    // to the whole `File`.
    sqlite3_file base;
    /// None for files beside the database.
    WriteWatch* watch;

    // `this + 1` is the first byte behind this struct. With two 8-byte pointers the real file
    // starts at byte 16; `szOsFile` reserves the room for it.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    // Usable only once the real file system has set its methods. `xOpen` sets `watchedMethods`
    // only in that case, so the functions below need no test for null.
    const sqlite3_io_methods& methods() { return *real()->pMethods; }
};

File& fileOf(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

/// Tells the watch, and gives SQLite the error `failed` where the watch throws: no exception may pass through it.
template <typename Telling>
int told(const Telling& telling, int failed) {
    try {
        telling();
        return SQLITE_OK;
    } catch (...) {
        // The bytes are already in the file, but SQLite now takes the call as failed and handles
        // it like an error of the disk.
        return failed;
    }
}

int closeFile(sqlite3_file* file) {
    // Closes the real file only. The memory of both belongs to SQLite, and the watch to whoever
    // made it.
    return fileOf(file).methods().xClose(fileOf(file).real());
}

int read(sqlite3_file* file, void* into, int size, sqlite3_int64 offset) {
    // The result goes back unchanged, because SQLite tells a short read at the end of a file from
    // a real read error by its code.
    return fileOf(file).methods().xRead(fileOf(file).real(), into, size, offset);
}

int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    File& watched = fileOf(file);
    // The real write comes first, so that a failed one is never reported and its own error code
    // reaches SQLite.
    const int result = watched.methods().xWrite(watched.real(), bytes, size, offset);
    if (result == SQLITE_OK && watched.watch)
        return told([&] { watched.watch->written(offset, static_cast<const char*>(bytes), size); }, SQLITE_IOERR_WRITE);
    return result;
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    File& watched = fileOf(file);
    // Same order as in `write`: the watch hears of the new size only after the file has it.
    const int result = watched.methods().xTruncate(watched.real(), size);
    if (result == SQLITE_OK && watched.watch)
        return told([&] { watched.watch->truncated(size); }, SQLITE_IOERR_TRUNCATE);
    return result;
}

int sync(sqlite3_file* file, int flags) {
    return fileOf(file).methods().xSync(fileOf(file).real(), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return fileOf(file).methods().xFileSize(fileOf(file).real(), size);
}

int lock(sqlite3_file* file, int level) {
    return fileOf(file).methods().xLock(fileOf(file).real(), level);
}

int unlock(sqlite3_file* file, int level) {
    return fileOf(file).methods().xUnlock(fileOf(file).real(), level);
}

int checkReservedLock(sqlite3_file* file, int* held) {
    return fileOf(file).methods().xCheckReservedLock(fileOf(file).real(), held);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return fileOf(file).methods().xFileControl(fileOf(file).real(), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return fileOf(file).methods().xSectorSize(fileOf(file).real());
}

int deviceCharacteristics(sqlite3_file* file) {
    return fileOf(file).methods().xDeviceCharacteristics(fileOf(file).real());
}

/// The first version: without shared memory, which only a write-ahead log needs, and without mapping the file,
/// through which SQLite could read but never write.
constexpr sqlite3_io_methods watchedMethods{1,
                                            closeFile,
                                            read,
                                            write,
                                            truncate,
                                            sync,
                                            fileSize,
                                            lock,
                                            unlock,
                                            checkReservedLock,
                                            fileControl,
                                            sectorSize,
                                            deviceCharacteristics,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr};

/// The file system as SQLite sees it, and the one that it stands in front of.
struct Shim {
    sqlite3_vfs vfs{};
    // Belongs to SQLite and is never freed here.
    sqlite3_vfs* real = nullptr;
    // Not owned: it has to outlive each connection opened through this file system.
    WriteWatch* watch = nullptr;
    // Holds the characters that `vfs.zName` points to, so it must not change while the file system
    // is registered.
    QByteArray name;
};

Shim& shimOf(sqlite3_vfs* vfs) {
    // `pAppData` is a `void*`, so the type here must be exactly the `Shim*` that the constructor
    // stored.
    return *static_cast<Shim*>(vfs->pAppData);
}

sqlite3_vfs& realOf(sqlite3_vfs* vfs) {
    return *shimOf(vfs).real;
}

} // namespace

// Gives the class's private type the shape of `Shim`, which the free functions above can use
// without access to the class.
struct WatchedFiles::System : Shim {};

EarlyWriteBack::EarlyWriteBack(const QString& path, WriteWatch& next) : path_(QFile::encodeName(path)), next_(next) {}

EarlyWriteBack::~EarlyWriteBack() {
    if (handle_ >= 0)
        ::close(handle_);
}

// `next_` is told first. If it throws, these bytes are not counted and the write is reported to
// SQLite as failed.
void EarlyWriteBack::written(qint64 offset, const char* bytes, qint64 size) {
    next_.written(offset, bytes, size);
    // 2,097,152 bytes: with writes of 4096 bytes, each 512th one sets the disk to work.
    constexpr qint64 stretch = 1 << 21;
    // Counts bytes handed over, not distinct parts of the file: a page written twice counts twice.
    if ((pending_ += size) < stretch)
        return;
    pending_ = 0;
    // Opened at the first full stretch and kept for the later ones. A failed open leaves -1, so
    // the next stretch tries again. Reading rights are enough to start write-back, and the range
    // 0, 0 below means the whole file.
    if (handle_ < 0)
        handle_ = ::open(path_.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Only starts the writing: whether it failed, the flush tells.
    if (handle_ >= 0)
        ::sync_file_range(handle_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

// SQLite keeps the address of `vfs`, so `System` lives on the heap, where it stays put. If this
// constructor throws, nothing has been registered, and `system_` frees the memory.
WatchedFiles::WatchedFiles(WriteWatch& watch) : system_(std::make_unique<System>()) {
    // SQLite looks file systems up by name, so each instance needs its own: "watched-1", then
    // "watched-2". Atomic, because instances may be made on several threads.
    static std::atomic<unsigned> count;
    // Null asks for the default file system.
    system_->real = sqlite3_vfs_find(nullptr);
    if (!system_->real)
        throw Failure(Error::Database, "no file system");
    system_->watch = &watch;
    system_->name = "watched-" + QByteArray::number(++count);

    sqlite3_vfs& vfs = system_->vfs;
    // Version 2 is the one that adds `xCurrentTimeInt64`; the system call hooks of version 3 are
    // not offered.
    vfs.iVersion = 2;
    // SQLite allocates this many bytes for each file. With a `File` of 16 bytes and a real file of
    // 120 it would be 136.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + system_->real->szOsFile;
    vfs.mxPathname = system_->real->mxPathname;
    vfs.zName = system_->name.constData();
    vfs.pAppData = static_cast<Shim*>(system_.get());
    vfs.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* openedFlags) {
        File& watched = fileOf(file);
        // Journals and temporary files come through here too, but get no watch, so their writes
        // are only forwarded.
        watched.watch = (flags & SQLITE_OPEN_MAIN_DB) != 0 ? shimOf(vfs).watch : nullptr;
        // SQLite does not promise cleared memory here. Null now means that the real `xOpen` set no
        // methods, which decides below whether there is anything to close.
        watched.real()->pMethods = nullptr;
        const int result = realOf(vfs).xOpen(&realOf(vfs), name, watched.real(), flags, openedFlags);
        // SQLite closes a file whose methods are set, even where opening it failed.
        watched.base.pMethods = watched.real()->pMethods ? &watchedMethods : nullptr;
        return result;
    };
    // This and the calls below pass the real file system its own pointer, not this one, since it
    // looks for its own data there.
    vfs.xDelete = [](sqlite3_vfs* vfs, const char* name, int sync) {
        return realOf(vfs).xDelete(&realOf(vfs), name, sync);
    };
    vfs.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* result) {
        return realOf(vfs).xAccess(&realOf(vfs), name, flags, result);
    };
    vfs.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* full) {
        return realOf(vfs).xFullPathname(&realOf(vfs), name, size, full);
    };
    vfs.xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return realOf(vfs).xDlOpen(&realOf(vfs), name); };
    vfs.xDlError = [](sqlite3_vfs* vfs, int size, char* message) { realOf(vfs).xDlError(&realOf(vfs), size, message); };
    vfs.xDlSym = [](sqlite3_vfs* vfs, void* library, const char* symbol) {
        return realOf(vfs).xDlSym(&realOf(vfs), library, symbol);
    };
    vfs.xDlClose = [](sqlite3_vfs* vfs, void* library) { realOf(vfs).xDlClose(&realOf(vfs), library); };
    vfs.xRandomness = [](sqlite3_vfs* vfs, int size, char* into) {
        return realOf(vfs).xRandomness(&realOf(vfs), size, into);
    };
    vfs.xSleep = [](sqlite3_vfs* vfs, int microseconds) { return realOf(vfs).xSleep(&realOf(vfs), microseconds); };
    vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* now) { return realOf(vfs).xCurrentTime(&realOf(vfs), now); };
    vfs.xGetLastError = [](sqlite3_vfs* vfs, int size, char* message) {
        return realOf(vfs).xGetLastError(&realOf(vfs), size, message);
    };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
        return realOf(vfs).xCurrentTimeInt64(&realOf(vfs), now);
    };
    // The 0 keeps this from becoming the default, so other connections are unaffected and the next
    // `sqlite3_vfs_find(nullptr)` does not find a shim.
    if (const int result = sqlite3_vfs_register(&vfs, 0); result != SQLITE_OK)
        throw Failure(Error::Database, sqlite3_errstr(result));
}

WatchedFiles::~WatchedFiles() {
    // Runs before `system_` is destroyed, so SQLite drops its pointer while the memory behind it
    // still exists.
    sqlite3_vfs_unregister(&system_->vfs);
}

// The pointer is valid as long as this object lives.
const char* WatchedFiles::name() const {
    return system_->name.constData();
}

} // namespace velmora
