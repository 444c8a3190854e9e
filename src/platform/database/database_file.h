#pragma once

#include "platform/database/connection.h"
#include "platform/files.h"

#include <QFile>

#include <functional>
#include <vector>

// A database as a file. A killed writer leaves a journal beside it, which the next reader applies to whatever file
// then has that name. These functions keep each journal with its own database, at whichever point they are killed.
// No transaction may be open on the files.

namespace velmora {

/// What tells one state of a database from another.
struct DatabaseStamp {
    /// Cheap to take, and changed by every commit; empty where it could not tell, as for a write-ahead log.
    QByteArray identity;
    /// The digest of the whole content; alike for a database that another program has only turned to another journal.
    QByteArray fingerprint;
};

/// Whether both stand for the same content. A stamp without identity and fingerprint is like no other.
bool sameContent(const DatabaseStamp& one, const DatabaseStamp& other);
/// Stamps as a line of text each for identity and fingerprint, and back.
QByteArray toText(const std::vector<DatabaseStamp>& stamps);
std::vector<DatabaseStamp> stampsFromText(const QByteArray& text);

/// Puts a copy of an open database in place of `to`, as `replaceFile` does, and returns the stamp of what it wrote.
/// The copy has a rollback journal. `written` learns that stamp before the copy takes the place of `to`, on the
/// caller's thread while the copy goes to the disk; only the change time in its identity is not yet that of the copy
/// in place.
DatabaseStamp copyDatabase(Connection& from, const QString& to,
                           const std::function<void(const DatabaseStamp&)>& written = {},
                           AtLink atLink = AtLink::Replace);

/// Renames a closed database within one file system. The changes of a write-ahead log go into the file first.
void moveDatabase(const QString& from, const QString& to);
/// The same between folders held open, wherever they lie now; `from` and `to` are the paths as the run knows them.
/// The changes of a write-ahead log go in through those paths, which the caller must have checked to lead there.
void moveDatabaseIn(int fromFolder, const QString& from, int toFolder, const QString& to);

/// Deletes a closed database, if there is one, and its journal; a link is deleted itself.
void removeDatabase(const QString& path);
/// The same in a folder held open, wherever it lies now.
void removeDatabaseIn(int folder, const QString& path);

/// Keeps every other connection, of this process or another, from committing to a database while it lives, and a
/// `Shared` hold lets none begin to, so that its stamp stays true. An `Exclusive` hold keeps others from reading a
/// database with a rollback journal too, and first takes the changes of a write-ahead log into the file. Throws a
/// `Failure` with the reason `Locked` where another connection holds the database longer than a moment.
class DatabaseHold {
public:
    enum Kind { Shared, Exclusive };
    DatabaseHold(const QString& path, Kind kind);
    ~DatabaseHold();
    DatabaseHold(const DatabaseHold&) = delete;
    DatabaseHold& operator=(const DatabaseHold&) = delete;

    /// See `DatabaseStamp`.
    QByteArray identity();
    /// For an exclusive hold: reads the whole database only where its identity is not that of `known`; otherwise
    /// it is `known`.
    DatabaseStamp stamp(const DatabaseStamp& known);
    /// For an exclusive hold: puts a copy of `from` in its place as `copyDatabase` does, and ends the hold.
    DatabaseStamp replaceBy(Connection& from, const std::function<void(const DatabaseStamp&)>& written = {});

private:
    QFile file_; ///< open for as long as the hold: closing any handle of a file ends this process's locks on it
    Connection connection_;
};

/// Writes the content of a closed database to `scratch` without its unused space, then moves that in its place.
void compactDatabase(const QString& path, const QString& scratch);
/// The same for a database and scratch in a folder held open, wherever it lies now. SQLite reads and writes them
/// through their paths; `beforeMove` may refuse, by throwing, to move the scratch into the database's place.
void compactDatabaseIn(int folder, const QString& path, const QString& scratch,
                       const std::function<void()>& beforeMove);

} // namespace velmora
