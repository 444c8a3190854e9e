#include "platform/files.h"

#include "platform/failure.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

Failure accessFailure(const QString& path, const QString& cause = qt_error_string()) {
    return Failure(Error::FileAccess, path + " (" + cause + ')');
}

void openForReading(QFile& file) {
    if (!file.exists())
        throw Failure(Error::FileNotFound, file.fileName());
    if (!file.open(QIODevice::ReadOnly))
        throw accessFailure(file.fileName(), file.errorString());
}

/// Makes a new name last. Some file systems cannot flush a folder; the file is in place all the same.
void flushFolderOf(const QString& path) {
    const QString folder = parentFolder(QFileInfo(path).canonicalFilePath());
    const int handle = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    openForReading(file);
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        throw accessFailure(path, file.errorString());
    return content;
}

void replaceFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw accessFailure(path, file.errorString());
    // `commit` flushes too, but overlooks a failure, and a network drive reports a full disk only here.
    if (::fsync(file.handle()) != 0)
        throw accessFailure(path);
    if (!file.commit())
        throw accessFailure(path, file.errorString());
    flushFolderOf(path);
}

void moveFile(const QString& from, const QString& to) {
    QFile file(from);
    openForReading(file);
    if (::fsync(file.handle()) != 0 || std::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        throw accessFailure(to);
    flushFolderOf(to);
}

void removeFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.permissions().testFlag(QFile::WriteOwner))
        throw accessFailure(path, qt_error_string(EACCES));
    if (!file.remove())
        throw accessFailure(path, file.errorString());
}

void makeFolder(const QString& path) {
    if (::mkdir(QFile::encodeName(path), 0777) == 0)
        return;
    const QString cause = qt_error_string();
    if (!QFileInfo(path).isDir())
        throw accessFailure(path, cause);
}

QString parentFolder(const QString& path) {
    return QFileInfo(QDir::cleanPath(path)).absolutePath();
}

} // namespace velmora
