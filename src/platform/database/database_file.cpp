#include "platform/database/database_file.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QScopeGuard>

namespace velmora {
namespace {

QString journalOf(const QString& path) {
    return behindLink(path) + "-journal";
}

/// Lets a database take back the unfinished transaction of a killed writer, so that it is whole without its journal.
void recover(const QString& path) {
    if (!QFile::exists(journalOf(path)))
        return;
    try {
        const Connection reader(path);
    } catch (const Failure& failure) {
        // A missing or ruined file is past help, but one that cannot be written just now still needs its journal.
        if (failure.error() == Error::Database || failure.error() == Error::FileAccess)
            throw;
    }
}

void prepareReplacement(const QString& path) {
    recover(path);
    removeFile(journalOf(path));
}

QByteArray contentOf(Connection& source) {
    // A read inside a transaction holds off other writers, and needs no right to write.
    source.execute("BEGIN");
    const auto letWritersIn = qScopeGuard([&] { succeeds([&] { source.execute("ROLLBACK"); }); });
    source.tables();
    return readFile(source.path());
}

} // namespace

void copyDatabase(Connection& from, const QString& to) {
    const QByteArray content = contentOf(from);
    prepareReplacement(to);
    replaceFile(to, content);
}

void moveDatabase(const QString& from, const QString& to) {
    recover(from);
    prepareReplacement(to);
    moveFile(from, to);
    if (QFile::exists(journalOf(from)))
        moveFile(journalOf(from), journalOf(to));
}

void removeDatabase(const QString& path) {
    const QString journal = journalOf(path);
    removeFile(path);
    removeFile(journal);
}

void compactDatabase(const QString& path, const QString& scratch) {
    removeDatabase(scratch);
    const auto tidyUp = qScopeGuard([&] { succeeds([&] { removeDatabase(scratch); }); });
    Connection(path).execute("VACUUM INTO ?", {scratch});
    moveDatabase(scratch, path);
}

} // namespace velmora
