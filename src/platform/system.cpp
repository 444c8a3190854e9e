#include "platform/system.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QProcess>

#include <csignal>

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
    // A signal that this program ignores stays ignored in the one that takes over, which must find a broken pipe as
    // every program does. Where that one cannot start, this one goes on as it was.
    const auto before = std::signal(SIGPIPE, SIG_DFL);
    ::execl(file.constData(), file.constData(), nullptr);
    std::signal(SIGPIPE, before);
    throw Failure(Error::CannotStart, path);
}

} // namespace velmora
