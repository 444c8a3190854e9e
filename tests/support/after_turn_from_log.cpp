#include "support/after_turn_from_log.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

namespace velmora {
namespace {

struct Moment {
    sqlite3_vfs* below = nullptr;
    sqlite3_vfs layer{};
    QByteArray database;
    std::function<void()> meanwhile;
    bool turned = false;
    bool happened = false;
};

Moment moment;

/// A file of the layer: the file of SQLite's own access, kept behind it.
struct LayerFile {
    sqlite3_file base;
    sqlite3_file* below;
    bool watched;
};

sqlite3_file* below(sqlite3_file* file) {
    return reinterpret_cast<LayerFile*>(file)->below;
}

int lock(sqlite3_file* file, int level) {
    if (reinterpret_cast<LayerFile*>(file)->watched && moment.turned && !moment.happened &&
        level == SQLITE_LOCK_SHARED) {
        moment.happened = true;
        moment.meanwhile();
    }
    return below(file)->pMethods->xLock(below(file), level);
}

// The rest goes through as it is.
int close(sqlite3_file* file) {
    return below(file)->pMethods->xClose(below(file));
}
int read(sqlite3_file* file, void* data, int size, sqlite3_int64 at) {
    return below(file)->pMethods->xRead(below(file), data, size, at);
}
int write(sqlite3_file* file, const void* data, int size, sqlite3_int64 at) {
    return below(file)->pMethods->xWrite(below(file), data, size, at);
}
int truncate(sqlite3_file* file, sqlite3_int64 size) {
    return below(file)->pMethods->xTruncate(below(file), size);
}
int sync(sqlite3_file* file, int flags) {
    return below(file)->pMethods->xSync(below(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return below(file)->pMethods->xFileSize(below(file), size);
}
int unlock(sqlite3_file* file, int level) {
    return below(file)->pMethods->xUnlock(below(file), level);
}
int checkReservedLock(sqlite3_file* file, int* out) {
    return below(file)->pMethods->xCheckReservedLock(below(file), out);
}
int fileControl(sqlite3_file* file, int operation, void* argument) {
    return below(file)->pMethods->xFileControl(below(file), operation, argument);
}
int sectorSize(sqlite3_file* file) {
    return below(file)->pMethods->xSectorSize(below(file));
}
int deviceCharacteristics(sqlite3_file* file) {
    return below(file)->pMethods->xDeviceCharacteristics(below(file));
}
int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
    return below(file)->pMethods->xShmMap(below(file), region, size, extend, mapped);
}
int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return below(file)->pMethods->xShmLock(below(file), offset, count, flags);
}
void shmBarrier(sqlite3_file* file) {
    below(file)->pMethods->xShmBarrier(below(file));
}
int shmUnmap(sqlite3_file* file, int remove) {
    return below(file)->pMethods->xShmUnmap(below(file), remove);
}
int fetch(sqlite3_file* file, sqlite3_int64 at, int size, void** mapped) {
    return below(file)->pMethods->xFetch(below(file), at, size, mapped);
}
int unfetch(sqlite3_file* file, sqlite3_int64 at, void* mapped) {
    return below(file)->pMethods->xUnfetch(below(file), at, mapped);
}

constexpr sqlite3_io_methods layerMethods{3,
                                          close,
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
                                          shmMap,
                                          shmLock,
                                          shmBarrier,
                                          shmUnmap,
                                          fetch,
                                          unfetch};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* layered = reinterpret_cast<LayerFile*>(file);
    layered->below = reinterpret_cast<sqlite3_file*>(layered + 1);
    layered->watched = name && (flags & SQLITE_OPEN_MAIN_DB) && moment.database == name;
    layered->base.pMethods = nullptr;
    const int result = moment.below->xOpen(moment.below, name, layered->below, flags, outFlags);
    if (layered->below->pMethods)
        layered->base.pMethods = &layerMethods;
    return result;
}

int remove(sqlite3_vfs*, const char* name, int syncFolder) {
    if (moment.database + "-wal" == name)
        moment.turned = true;
    return moment.below->xDelete(moment.below, name, syncFolder);
}

} // namespace

AfterTurnFromLog::AfterTurnFromLog(const QString& database, std::function<void()> meanwhile) {
    moment.below = sqlite3_vfs_find(nullptr);
    moment.layer = *moment.below;
    moment.layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + moment.below->szOsFile;
    moment.layer.zName = "turn-moment";
    moment.layer.pNext = nullptr;
    moment.layer.xOpen = open;
    moment.layer.xDelete = remove;
    moment.database = QFileInfo(database).absoluteFilePath().toUtf8();
    moment.meanwhile = std::move(meanwhile);
    moment.turned = moment.happened = false;
    sqlite3_vfs_register(&moment.layer, 1);
}

AfterTurnFromLog::~AfterTurnFromLog() {
    sqlite3_vfs_unregister(&moment.layer);
    sqlite3_vfs_register(moment.below, 1);
}

bool AfterTurnFromLog::happened() const {
    return moment.happened;
}

} // namespace velmora
