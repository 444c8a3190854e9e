#include "bench.h"

#include "platform/files.h"
#include "platform/system.h"
#include "shell/frmMAIN.h"
#include "store/example_records.h"
#include "store/record_io.h"
#include "support/test_run.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sqlite3.h>

#include <csignal>

namespace velmora::bench {
namespace {

/// A folder named "source" with a project of that many records beside it, or of at least that many bytes, so that
/// the program starts in development mode on that project.
QString developmentFolder(const QTemporaryDir& root, int records, qint64 bytes = 0) {
    makeFolder(root.filePath("TE0000.00"));
    const QString database = root.filePath("TE0000.00/VELMORA.mdb");
    createProjectDatabase(database);
    Connection project(database);
    constexpr int batch = 100;
    for (int number = 0; number < records || QFileInfo(database).size() < bytes;) {
        Transaction transaction(project);
        for (const int end = number + batch; number < end && (number < records || bytes > 0); ++number)
            addRecord(project, QString::number(number), {}, examplePile().input);
        transaction.commit();
    }
    return root.filePath("source");
}

/// From starting the process to its main window being ready for the user: the working copy is in place and the
/// event loop answers a request to end. Includes that clean end, which is short without changes.
double processStartTime() {
    const QTemporaryDir root;
    makeFolder(developmentFolder(root, 3));
    const QString program = root.filePath("source/VELMORA");
    if (!QFile::copy(VELMORA_PROGRAM, program))
        throw std::runtime_error("the program could not be copied");
    const QString workingCopy = root.filePath("BENUTZER/" + loginName() + "/VELMORA.mdb");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", root.filePath("home"));
    environment.insert("XDG_RUNTIME_DIR", root.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto startAndEnd = [&] {
        process.start(program, QStringList{});
        while (!QFile::exists(workingCopy)) {
            if (process.state() == QProcess::NotRunning || process.waitForFinished(0))
                throw std::runtime_error("the program ended before its window was ready");
            QThread::usleep(100);
        }
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        if (!process.waitForFinished(10'000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != EXIT_SUCCESS)
            throw std::runtime_error("the program did not end cleanly");
    };
    return bestTime(startAndEnd, [&] { QDir(root.filePath("BENUTZER")).removeRecursively(); });
}

/// From building the main window to its first complete picture, in development mode.
double startUpTime(int records) {
    const QTemporaryDir root;
    const QString programFolder = developmentFolder(root, records);

    ScriptedUser user;
    const FixedClock clock;
    std::unique_ptr<frmMAIN> window;
    const auto start = [&] {
        window = std::make_unique<frmMAIN>(programFolder, user, clock);
        window->startUp();
        QApplication::processEvents();
    };
    const auto quit = [&] {
        if (window)
            window->mnuBEENDEN_Click();
        window.reset();
    };
    return bestTime(start, quit);
}

void startUp(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const double small = startUpTime(3);
        state.counters["3 records [ms]"] = small;
        expectAtMost(state, "start-up, 500 records / 3 records", startUpTime(500) / small, 5);
        expectAtMost(state, "process start to a usable main window [ms]", processStartTime(), 300);
    }
}
VELMORA_BENCHMARK(startUp);

/// SQLite's own copy of a database into a new file, page by page.
void backUp(const QString& from, const QString& to) {
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    sqlite3_open_v2(from.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(to.toUtf8().constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    const bool done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    sqlite3_close(target);
    sqlite3_close(source);
    if (!done)
        throw std::runtime_error("SQLite's backup failed");
}

/// File/Save of a project just below the size at which saving offers to compact, with a change in each round.
void save(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const QTemporaryDir root;
        const QString programFolder = developmentFolder(root, 0, 9'000'000);
        const QString project = root.filePath("TE0000.00/VELMORA.mdb");
        ScriptedUser user;
        const FixedClock clock;
        frmMAIN window(programFolder, user, clock);
        if (!window.startUp())
            throw std::runtime_error("the program did not start");
        int round = 0;
        const auto change = [&] {
            window.run.cnnX.update("E1", {{"KOM", QString::number(++round)}}, {{"ID", 1}});
            window.BOGEAENDERT = true;
        };
        const double saving = bestTime([&] { window.menuItem("mnuSPEICHERN").trigger(); }, change);
        if (window.BOGEAENDERT || !user.boxes.empty())
            throw std::runtime_error("the project was not saved without a question");
        const QString copy = root.filePath("backup.mdb");
        const double backup = bestTime([&] { backUp(project, copy); }, [&] { QFile::remove(copy); });
        state.counters["project [MB]"] = static_cast<double>(QFileInfo(project).size()) / 1e6;
        state.counters["File/Save [ms]"] = saving;
        expectAtMost(state, "File/Save of a 9 MB project / SQLite's backup of it", saving / backup, 2);
        window.mnuBEENDEN_Click();
    }
}
VELMORA_BENCHMARK(save);

} // namespace
} // namespace velmora::bench
