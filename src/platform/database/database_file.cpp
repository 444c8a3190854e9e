#include "platform/database/database_file.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QScopeGuard>

namespace velmora {
namespace {

/// What SQLite keeps beside a database: a rollback journal, or a write-ahead log with its index.
constexpr const char* companions[]{"-journal", "-wal", "-shm"};

QString companionOf(const QString& path, const char* ending) {
    return behindLink(path) + ending;
}

/// Another program may have left the database with a write-ahead log, whose changes are not in the file yet.
bool hasWriteAheadLog(const QString& path) {
    constexpr qint64 journalKind = 18;
    QFile file(path);
    return QFile::exists(companionOf(path, "-wal")) ||
           (file.open(QIODevice::ReadOnly) && file.seek(journalKind) && file.read(1) == "\2");
}

/// Brings a closed database whole into its own file: it takes back the unfinished transaction of a killed writer,
/// and it takes in the changes of a write-ahead log, which it gives up for a rollback journal.
void settle(const QString& path) {
    const bool logged = hasWriteAheadLog(path);
    if (!logged && !QFile::exists(companionOf(path, "-journal")))
        return;
    try {
        Connection writer(path);
        if (logged && writer.query("PRAGMA journal_mode=DELETE").at(0).at(0).toText() != "delete")
            throw Failure(Error::FileAccess, path, Reason::Locked);
    } catch (const Failure& failure) {
        // A missing or ruined file is past help, but one that cannot be written just now still needs its journal.
        if (failure.error() == Error::Database || failure.error() == Error::FileAccess)
            throw;
    }
}

/// What a killed writer has left beside a database that is gone, or whole without it, must not reach the next one.
void prepareReplacement(const QString& path) {
    settle(path);
    for (const char* ending : companions)
        removeFile(companionOf(path, ending));
}

} // namespace

QByteArray copyDatabase(Connection& from, const QString& to) {
    QByteArray content = from.image();
    prepareReplacement(to);
    replaceFile(to, content);
    return content;
}

void moveDatabase(const QString& from, const QString& to) {
    settle(from);
    prepareReplacement(to);
    moveFile(from, to);
    if (QFile::exists(companionOf(from, "-journal")))
        moveFile(companionOf(from, "-journal"), companionOf(to, "-journal"));
}

void removeDatabase(const QString& path) {
    QStringList files{path};
    for (const char* ending : companions)
        files << companionOf(path, ending);
    for (const QString& file : files)
        removeFile(file);
}

void compactDatabase(const QString& path, const QString& scratch) {
    removeDatabase(scratch);
    const auto tidyUp = qScopeGuard([&] { succeeds([&] { removeDatabase(scratch); }); });
    // The copy that SQLite writes has a rollback journal, whatever journal the compacted database has.
    Connection(path).execute("VACUUM INTO ?", {scratch});
    moveDatabase(scratch, path);
}

} // namespace velmora
