#pragma once

#include "platform/files.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace velmora {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : name_(name), before_(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable() { before_.isNull() ? qunsetenv(name_) : qputenv(name_, before_); }

private:
    const char* name_;
    QByteArray before_;
};

/// A folder that is the whole `PATH` while it lives, so only the scripts in it count as installed programs.
class ProgramFolder {
public:
    void addScript(const QString& name, const QByteArray& commands) const {
        replaceFile(folder_.filePath(name), "#!/bin/sh\n" + commands + '\n');
        QFile::setPermissions(folder_.filePath(name), QFile::ReadOwner | QFile::ExeOwner);
    }

    /// A program that only notes how it was called.
    void addRecorder(const QString& name) const { addScript(name, R"(IFS='|'; echo "${0##*/}|$*" >"${0%/*}/call")"); }

    QString path() const { return folder_.path(); }

    /// Waits for a recorder to run, and returns its name and arguments joined by "|".
    QString nextCall() const {
        const QString note = folder_.filePath("call");
        const QDeadlineTimer deadline(30'000);
        while (QFile(note).size() == 0 && !deadline.hasExpired())
            QThread::msleep(5);
        const QString call = QString::fromUtf8(readFile(note)).trimmed();
        removeFile(note);
        return call;
    }

private:
    QTemporaryDir folder_;
    ScopedVariable path_{"PATH", folder_.path()};
};

} // namespace velmora
