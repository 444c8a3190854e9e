#include "program/faulty_run.h"

#include "platform/files.h"
#include "platform/system.h"
#include "support/write_ahead_log.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>

namespace velmora {
namespace {

constexpr const char* kindNames[]{"kill", "full", "readonly", "pause"};
constexpr const char* info = "Info zu VELMORA";

QString armFile(const QTemporaryDir& folder) {
    return folder.filePath("armed");
}

QString counterFile(const QTemporaryDir& folder) {
    return folder.filePath("counter");
}

/// The counter file as the fault library shares it: the changes counted, and 1 once the library is loaded.
struct Counter {
    qint64 changes = 0;
    qint64 loaded = 0;
};

Counter counterOf(const QTemporaryDir& folder) {
    Counter counter;
    const QByteArray shared = readFile(counterFile(folder));
    std::memcpy(&counter, shared.constData(), std::min<std::size_t>(shared.size(), sizeof counter));
    return counter;
}

} // namespace

FaultyRun::FaultyRun() {
    // The first start makes the example project, and shows whether the fault library can be loaded at all.
    QProcess& first = startWith({});
    press("alt+d b", ending(first));
    EXPECT_EQ(awaitEnd(first), EXIT_SUCCESS);
    installedProject_ = readFile(projectDatabase());
}

void FaultyRun::SetUp() {
    ASSERT_TRUE(counterOf(faults_).loaded)
        << "The fault library " << FAULTS_LIBRARY << " was not loaded into the program, so no fault can strike.";
}

QString FaultyRun::workingCopy(const QString& login) const {
    return root + "/BENUTZER/" + (login.isEmpty() ? loginName() : login) + "/VELMORA.mdb";
}

QProcess& FaultyRun::startWith(const Fault& fault, const QString& login) {
    QProcess& program = launchWith(fault, false, login);
    awaitWindowOf(program, mainWindow);
    awaitIdle();
    return program;
}

QProcess& FaultyRun::launchWith(const Fault& fault, bool armed, const QString& login, const QStringList& runAs) {
    arm(armed);
    replaceFile(counterFile(faults_), QByteArray(sizeof(Counter), '\0'));

    const QProcessEnvironment plain = environment;
    // The loader splits LD_PRELOAD at blanks and colons, so it gets the library's bare name and finds it on the
    // library path, whose entries only colons part.
    QFileInfo library(QString::fromUtf8(FAULTS_LIBRARY));
    if (!runAs.isEmpty()) {
        // Another account may not read the build folder, as in a home that only its owner may enter: it loads a copy
        // that all may read, or else runs without it and unseen.
        const QString copy = home() + "/faults/" + library.fileName();
        makeFolder(parentFolder(copy));
        replaceFile(copy, readFile(library.filePath()));
        for (const QString& path : {parentFolder(copy), copy})
            QFile(path).setPermissions(QFile(path).permissions() | QFile::ReadOther | QFile::ExeOther);
        library.setFile(copy);
    }
    const QString libraryPath = environment.value("LD_LIBRARY_PATH");
    environment.insert("LD_PRELOAD", library.fileName());
    environment.insert("LD_LIBRARY_PATH", library.absolutePath() + (libraryPath.isEmpty() ? "" : ':' + libraryPath));
    environment.insert("FAULTS_FOLDER", fault.folder.isEmpty() ? root : fault.folder);
    environment.insert("FAULTS_ARMED", armFile(faults_));
    environment.insert("FAULTS_COUNTER", counterFile(faults_));
    environment.insert("FAULTS_AT", QString::number(fault.at));
    environment.insert("FAULTS_KIND", kindNames[fault.kind]);
    if (!login.isEmpty())
        environment.insert("FAULTS_LOGIN", login);
    // The sanitizers' library would rather come first.
    environment.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    const QStringList command = runAs + QStringList{root + "/KARVEST", "--start"};
    QProcess& program = start(command.first(), command.mid(1));
    environment = plain;
    return program;
}

void FaultyRun::arm(bool armed) {
    if (armed)
        replaceFile(armFile(faults_), {});
    else
        QFile::remove(armFile(faults_));
}

qint64 FaultyRun::changesCounted() const {
    return counterOf(faults_).changes;
}

bool FaultyRun::paused() const {
    return counterOf(faults_).loaded == 2;
}

void FaultyRun::activate(const QProcess& program) {
    run("xdotool", {"search", "--all", "--pid", QString::number(program.processId()), "--name",
                    QString("^%1$").arg(mainWindow), "windowactivate", "--sync"});
    awaitWindowOf(program, mainWindow);
}

bool FaultyRun::awaitUnlessEnded(QProcess& program, const QString& what, const std::function<bool()>& condition) {
    const auto ended = [&] { return program.waitForFinished(10) || program.state() == QProcess::NotRunning; };
    await(what, [&] { return ended() || condition(); });
    return !ended();
}

bool FaultyRun::awaitWindowUnlessEnded(QProcess& program, const QString& title) {
    return awaitUnlessEnded(program, "the window " + title, [&] { return activeWindow() == title; });
}

bool FaultyRun::awaitIdleUnlessEnded(QProcess& program) {
    Effect knock = either(showing(info), ending(program));
    knock.sends = asOftenAsItTakes;
    press("alt+question i", knock);
    return answerUnlessEnded(program, info) && awaitWindowUnlessEnded(program, mainWindow);
}

Effect FaultyRun::knocking(QProcess& program) {
    // Any box that comes ends the knocking: the info box, or one that the command shows.
    Effect knock = either({"a box",
                           [this] {
                               const QString window = activeWindow();
                               return !window.isEmpty() && window != mainWindow;
                           }},
                          ending(program));
    knock.sends = asOftenAsItTakes;
    return knock;
}

bool FaultyRun::finishCommand(QProcess& program, int* boxes) {
    QString before;
    const bool alive = awaitUnlessEnded(program, "the end of the command", [&] {
        // The title of the very window that the answer goes to: a dialog may close between two questions.
        const QString focused = focusedWindow();
        if (focused.isEmpty())
            return false;
        const QString window = titleOf(focused);
        if (window.isEmpty())
            return false;
        if (boxes && window != before && window != mainWindow && window != info)
            ++*boxes;
        before = window;
        if (window == mainWindow)
            press("alt+question i", knocking(program));
        else if (window == info)
            return true;
        else
            press("Return", either(leaving(focused), ending(program)));
        return false;
    });
    return alive && answerUnlessEnded(program, info) && awaitWindowUnlessEnded(program, mainWindow);
}

bool FaultyRun::answerUnlessEnded(QProcess& program, const QString& box, const QString& key) {
    if (!awaitWindowUnlessEnded(program, box))
        return false;
    // A box that has only just come up may not take keys yet. The answer may end the program.
    QString window;
    if (!awaitUnlessEnded(program, "the box " + box + " on the screen", [&] {
            // The title of that very window: the box may come up between two questions about the focus.
            window = focusedWindow();
            return !window.isEmpty() && titleOf(window) == box;
        }))
        return false;
    press(key, either(leaving(window), ending(program)));
    return true;
}

void FaultyRun::killNow(QProcess& program) {
    if (program.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    program.waitForFinished(-1);
}

void FaultyRun::calculateAndClose(QProcess& program) {
    press("alt+a n");
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
    press("Escape");
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
}

DatabaseState FaultyRun::stateOf(const QString& database) {
    // A copy, so that opening it, which completes or undoes what a killed writer began, changes nothing on disk.
    const QTemporaryDir aside;
    const QString copy = aside.filePath("copy.mdb");
    for (const QString ending : {"", "-journal", "-wal"})
        if (QFile::exists(database + ending))
            QFile::copy(database + ending, copy + ending);

    Connection connection(copy);
    DatabaseState state{.integrity = connection.query("PRAGMA integrity_check")[0][0].toText()};
    for (const QString& table : connection.tables()) {
        const auto columns = static_cast<int>(connection.columns(table).size());
        QStringList order;
        for (int column = 1; column <= columns; ++column)
            order << QString::number(column);
        state.content += table + ": " + dumpOf(connection, "SELECT * FROM [" + table + "] ORDER BY " + order.join(','));
        state.content += '\n';
    }
    return state;
}

DatabaseState FaultyRun::recover() {
    QProcess& program = start(root + "/KARVEST", {"--start"});
    // The only question at the start.
    EXPECT_TRUE(answerUnlessEnded(program, "VELMORA"));
    awaitWindow(mainWindow);
    awaitIdle();
    const DatabaseState kept = stateOf(workingCopy());

    press("alt+d b", either(showing("Beenden"), ending(program)));
    EXPECT_TRUE(answerUnlessEnded(program, "Beenden"));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    EXPECT_FALSE(QFile::exists(workingCopy()));
    return kept;
}

void FaultyRun::leaveProjectWithALog(const QString& change) {
    changeInWriteAheadLog(projectDatabase(), change);
    installedProject_ = readFile(projectDatabase());
    installedLog_ = readFile(projectDatabase() + "-wal");
}

void FaultyRun::restoreProject() {
    for (const char* companion : {"-journal", "-wal", "-shm"})
        QFile::remove(projectDatabase() + companion);
    if (!installedLog_.isEmpty())
        replaceFile(projectDatabase() + "-wal", installedLog_);
    replaceFile(projectDatabase(), installedProject_);
}

} // namespace velmora
