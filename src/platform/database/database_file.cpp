#include "platform/database/database_file.h"

#include "platform/database/fingerprint.h"
#include "platform/database/watched_file.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <exception>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// Another program may keep a database locked all day; a hold waits only a moment for it.
constexpr std::chrono::milliseconds holdPatience = 1s;
/// The first part of a database's first page, where its header is.
constexpr qint64 headerSize = 100;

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

/// Takes the changes of a write-ahead log into the file and gives the log up for a rollback journal. Asks SQLite
/// rather than the files: the first read takes back the unfinished transaction of a killed writer, which may have
/// been the very turn from one journal to the other.
void takeInWriteAheadLog(Connection& database) {
    database.query("PRAGMA schema_version");
    if (database.query("PRAGMA journal_mode").at(0).at(0).toText() == "wal" &&
        database.query("PRAGMA journal_mode=DELETE").at(0).at(0).toText() != "delete")
        throw Failure(Error::FileAccess, database.path(), Reason::Locked);
}

/// Takes a database for this connection alone, with a rollback journal. Between the turn from a write-ahead log and
/// the lock, another program may have turned it back and committed into the log; then it is turned once more, for as
/// long as the hold is patient.
void holdAlone(Connection& database) {
    const QDeadlineTimer patience(holdPatience);
    while (true) {
        takeInWriteAheadLog(database);
        database.execute("BEGIN EXCLUSIVE");
        // The first read under the lock finds out which journal the database has now.
        database.query("PRAGMA schema_version");
        if (database.query("PRAGMA journal_mode").at(0).at(0).toText() != "wal")
            return;
        database.execute("ROLLBACK");
        if (patience.hasExpired())
            throw Failure(Error::FileAccess, database.path(), Reason::Locked);
    }
}

/// Brings a closed database whole into its own file: it takes back the unfinished transaction of a killed writer,
/// and it takes in the changes of a write-ahead log, which it gives up for a rollback journal.
void settle(const QString& path) {
    const bool logged = hasWriteAheadLog(path);
    if (!logged && !QFile::exists(companionOf(path, "-journal")))
        return;
    try {
        Connection writer(path);
        takeInWriteAheadLog(writer);
    } catch (const Failure& failure) {
        // A missing or ruined file is past help, but one that cannot be written just now still needs its journal.
        if (failure.error() == Error::Database || failure.error() == Error::FileAccess)
            throw;
    }
}

/// What a killed writer has left beside a database that is gone, or whole without it, must not reach the next one.
/// These are the companions of the name itself: a link that the name is is replaced or removed, and what it leads to
/// keeps its own.
void removeCompanions(const QString& path) {
    for (const char* ending : companions)
        removeFile(path + ending);
}

/// The folder that holds `path`, held open for work relative to it.
int parentOf(const QString& path) {
    const int folder = ::open(QFile::encodeName(parentFolder(path)), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        throw Failure(Error::FileAccess, path + " (" + qt_error_string(errno) + ')', reasonOfSystemError(errno));
    return folder;
}

/// The size of the change time at the end of an identity, which a rename alone sets anew.
constexpr qsizetype changeTimeSize = 2 * sizeof(qint64);

/// The identity of an open database file: its header, size, place on disk, and times of modification and change.
/// Every commit into a file with a rollback journal counts up the header's count of changes, and every other write
/// sets the change time, which no program can set back. Empty where changes may wait beside the file, in a
/// write-ahead log or in a journal. The file stays open: closing any handle of a file ends the locks that this
/// process holds on it.
QByteArray identityOf(QFile& file) {
    QByteArray header(headerSize, '\0');
    struct stat status {};
    if (!file.seek(0) || file.read(header.data(), headerSize) != headerSize || header[18] != 1 || header[19] != 1 ||
        QFile::exists(companionOf(file.fileName(), "-wal")) ||
        QFile::exists(companionOf(file.fileName(), "-journal")) || ::fstat(file.handle(), &status) != 0)
        return {};
    QByteArray identity;
    QDataStream stream(&identity, QIODevice::WriteOnly);
    stream << header << quint64(status.st_dev) << quint64(status.st_ino) << qint64(status.st_size)
           << qint64(status.st_mtim.tv_sec) << qint64(status.st_mtim.tv_nsec) << qint64(status.st_ctim.tv_sec)
           << qint64(status.st_ctim.tv_nsec);
    return identity;
}

/// Closes a file that has been replaced on a second thread: the system frees its space once its last handle is
/// closed, which takes time in proportion to its size, and nobody needs to wait for that. Where no thread can be
/// started, the file is closed here: the project has been replaced all the same.
void letGo(QFile& file) {
    const int handle = ::dup(file.handle());
    file.close();
    if (handle < 0)
        return;
    try {
        std::thread([handle] { ::close(handle); }).detach();
    } catch (const std::exception&) {
        ::close(handle);
    }
}

/// Writes the copy page by page and takes its fingerprint on the way, so that the database is never held in memory
/// whole nor read back. A link at `to` is replaced.
DatabaseStamp writeCopy(Connection& from, const QString& to, const std::function<void(const DatabaseStamp&)>& written) {
    removeCompanions(to);
    DatabaseStamp stamp;
    replaceFileBy(to, [&](const QString& draft) {
        // A damaged source replaces nothing. Checking it takes as long as copying it, so both go on at once.
        auto sound = std::async(std::launch::async, [source = from.path()] { Connection{source}; });
        FingerprintInWriting fingerprint;
        EarlyWriteBack writeBack(draft, fingerprint);
        from.copyInto(draft, &writeBack);
        QFile copy(draft);
        if (!copy.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw Failure(Error::FileAccess, draft + " (" + copy.errorString() + ')');
        stamp = {identityOf(copy), fingerprint.of(copy)};
        // The system tells of pages that it could not write only once, so this flush decides: the one before the
        // rename may find nothing amiss.
        auto flush = std::async(std::launch::async, [&copy] { return ::fsync(copy.handle()) == 0 ? 0 : errno; });
        // The caller learns the stamp on its own thread while the disk takes the copy.
        if (written)
            written(stamp);
        const int flushed = flush.get();
        sound.get();
        if (flushed != 0)
            throw Failure(Error::FileAccess, to + " (" + qt_error_string(flushed) + ')', reasonOfSystemError(flushed));
    });
    // The rename has set the change time. Where another program has written the file since, only the fingerprint
    // can tell.
    QFile placed(to);
    const QByteArray identity = placed.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? identityOf(placed) : "";
    const auto beforeChangeTime = [](const QByteArray& identity) { return identity.chopped(changeTimeSize); };
    stamp.identity = !identity.isEmpty() && !stamp.identity.isEmpty() &&
                             beforeChangeTime(identity) == beforeChangeTime(stamp.identity)
                         ? identity
                         : QByteArray();
    return stamp;
}

} // namespace

bool sameContent(const DatabaseStamp& one, const DatabaseStamp& other) {
    return (!one.identity.isEmpty() && one.identity == other.identity) ||
           (!one.fingerprint.isEmpty() && one.fingerprint == other.fingerprint);
}

QByteArray toText(const std::vector<DatabaseStamp>& stamps) {
    QByteArrayList lines;
    for (const DatabaseStamp& stamp : stamps)
        lines << stamp.identity.toHex() << stamp.fingerprint.toHex();
    return lines.join('\n');
}

std::vector<DatabaseStamp> stampsFromText(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    std::vector<DatabaseStamp> stamps;
    for (qsizetype line = 0; line + 1 < lines.size(); line += 2)
        stamps.push_back({QByteArray::fromHex(lines[line]), QByteArray::fromHex(lines[line + 1])});
    return stamps;
}

DatabaseStamp copyDatabase(Connection& from, const QString& to,
                           const std::function<void(const DatabaseStamp&)>& written, AtLink atLink) {
    const QString placed = atLink == AtLink::Follow ? behindLink(to) : to;
    // A link that is replaced leaves what it leads to alone.
    if (!QFileInfo(placed).isSymLink())
        settle(placed);
    return writeCopy(from, placed, written);
}

void moveDatabase(const QString& from, const QString& to) {
    const int fromFolder = parentOf(from);
    const auto closingFrom = qScopeGuard([&] { ::close(fromFolder); });
    const int toFolder = parentOf(to);
    const auto closingTo = qScopeGuard([&] { ::close(toFolder); });
    moveDatabaseIn(fromFolder, from, toFolder, to);
}

void moveDatabaseIn(int fromFolder, const QString& from, int toFolder, const QString& to) {
    settle(from);
    settle(to);
    for (const char* ending : companions)
        removeFileIn(toFolder, to + ending);
    moveFileIn(fromFolder, from, toFolder, to);
    if (struct stat journal{};
        ::fstatat(fromFolder, QFile::encodeName(QFileInfo(from).fileName() + "-journal"), &journal, 0) == 0)
        moveFileIn(fromFolder, from + "-journal", toFolder, to + "-journal");
}

void removeDatabase(const QString& path) {
    removeFile(path);
    for (const char* ending : companions)
        removeFile(path + ending);
}

void removeDatabaseIn(int folder, const QString& path) {
    removeFileIn(folder, path);
    for (const char* ending : companions)
        removeFileIn(folder, path + ending);
}

void compactDatabase(const QString& path, const QString& scratch) {
    const int folder = parentOf(path);
    const auto closing = qScopeGuard([&] { ::close(folder); });
    compactDatabaseIn(folder, path, scratch, [] {});
}

void compactDatabaseIn(int folder, const QString& path, const QString& scratch,
                       const std::function<void()>& beforeMove) {
    removeDatabaseIn(folder, scratch);
    const auto tidyUp = qScopeGuard([&] { succeeds([&] { removeDatabaseIn(folder, scratch); }); });
    // The copy that SQLite writes has a rollback journal, whatever journal the compacted database has.
    Connection(path).execute("VACUUM INTO ?", {scratch});
    beforeMove();
    moveDatabaseIn(folder, scratch, folder, path);
}

DatabaseHold::DatabaseHold(const QString& path, Kind kind) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Failure(QFile::exists(path) ? Error::FileAccess : Error::FileNotFound, path);
    try {
        connection_.openUnchecked(path, holdPatience);
        if (kind == Exclusive) {
            holdAlone(connection_);
        } else {
            connection_.execute("BEGIN");
            connection_.query("PRAGMA schema_version");
        }
    } catch (const Failure& failure) {
        connection_.close();
        if (failure.reason() == Reason::Locked)
            throw Failure(Error::FileAccess, path, Reason::Locked);
        throw;
    }
}

DatabaseHold::~DatabaseHold() {
    connection_.close();
}

QByteArray DatabaseHold::identity() {
    return identityOf(file_);
}

DatabaseStamp DatabaseHold::stamp(const DatabaseStamp& known) {
    DatabaseStamp now{identity(), {}};
    if (!now.identity.isEmpty() && now.identity == known.identity)
        return known;
    // Held so, the file alone holds the whole database.
    now.fingerprint = fingerprintOf(file_);
    return now;
}

DatabaseStamp DatabaseHold::replaceBy(Connection& from, const std::function<void(const DatabaseStamp&)>& written) {
    // The hold has taken in any write-ahead log and undone any unfinished transaction. A log that holds commits all
    // the same is another program's, and is never deleted.
    const QString path = behindLink(file_.fileName());
    if (QFileInfo(path + "-wal").size() > 0)
        throw Failure(Error::FileAccess, file_.fileName(), Reason::Locked);
    const DatabaseStamp stamp = writeCopy(from, path, written);
    connection_.close();
    letGo(file_);
    return stamp;
}

} // namespace velmora
