#include "platform/system.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QProcess>

#include <pwd.h>
#include <unistd.h>

namespace velmora {

QString loginName() {
    const passwd* account = ::getpwuid(::geteuid());
    const QString name = account ? QString::fromLocal8Bit(account->pw_name) : QString();
    return name.isEmpty() ? "UNBEK." : name.toUpper();
}

void startProgram(const QString& path) {
    if (!QProcess::startDetached(path, {}, parentFolder(path)))
        throw Failure(Error::CannotStart, path);
}

void becomeProgram(const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    ::execl(file.constData(), file.constData(), nullptr);
    throw Failure(Error::CannotStart, path);
}

} // namespace velmora
