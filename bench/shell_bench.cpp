#include "bench.h"

#include "platform/files.h"
#include "platform/system.h"
#include "shell/frmMAIN.h"
#include "store/example_records.h"
#include "store/record_io.h"
#include "support/test_run.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <csignal>

namespace velmora::bench {
namespace {

/// A folder named "source" with a project of three records beside it, so that the program starts in development
/// mode on that project.
QString developmentFolder(const QTemporaryDir& root, int records) {
    makeFolder(root.filePath("TE0000.00"));
    const QString database = root.filePath("TE0000.00/VELMORA.mdb");
    createProjectDatabase(database);
    Connection project(database);
    Transaction transaction(project);
    for (int number = 0; number < records; ++number)
        addRecord(project, QString::number(number), {}, examplePile().input);
    transaction.commit();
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

} // namespace
} // namespace velmora::bench
