#include "bench.h"

#include "platform/database/statement.h"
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
#include <ranges>

namespace velmora::bench {
namespace {

/// Adds copies of the first records, under new keys, so that the project grows by about that share, in one transaction.
void copyRecords(Connection& project, double share) {
    const int last = project.query("SELECT MAX(ID) FROM E1").at(0).at(0).toInt32();
    const int copied = std::max(1, static_cast<int>(last * share));
    Transaction transaction(project);
    for (const QString& table : project.tables()) {
        // Every table's first column is the record's key.
        QStringList values{"ID + ?"};
        for (const QString& column : project.columns(table) | std::views::drop(1))
            values << quotedName(column);
        project.execute(
            QString("INSERT INTO %1 SELECT %2 FROM %1 WHERE ID <= ?").arg(quotedName(table), values.join(',')),
            {last, copied});
    }
    project.execute("UPDATE E1 SET AKT = 0 WHERE ID > ?", {last});
    transaction.commit();
}

/// A folder named "source" with a project of that many records beside it, or of at least that many bytes, so that
/// the program starts in development mode on that project.
QString developmentFolder(const QTemporaryDir& root, int records, qint64 bytes = 0) {
    makeFolder(root.filePath("TE0000.00"));
    const QString database = root.filePath("TE0000.00/VELMORA.mdb");
    createProjectDatabase(database);
    Connection project(database);
    constexpr int batch = 100;
    for (int number = 0; number < std::max(records, 1);) {
        Transaction transaction(project);
        for (const int end = std::min(number + batch, std::max(records, 1)); number < end; ++number)
            addRecord(project, QString::number(number), {}, examplePile().input);
        transaction.commit();
    }
    for (qint64 size = QFileInfo(database).size(); size < bytes; size = QFileInfo(database).size())
        copyRecords(project, std::min(1.0, static_cast<double>(bytes - size) / static_cast<double>(size)));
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

/// A figure of the process's memory as the system counts it, in megabytes: "VmRSS" now, "VmHWM" its peak.
double megabytesOf(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith(field + ':'))
                return line.mid(field.size() + 1).trimmed().split(' ').at(0).toDouble() / 1024;
    throw std::runtime_error("the process's memory cannot be read");
}

/// How much more memory than before the process holds at most while `work` runs, in megabytes.
double memoryGrowthOf(const std::function<void()>& work) {
    // Sets the peak back to what the process holds now.
    QFile reset("/proc/self/clear_refs");
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1 || !reset.flush())
        throw std::runtime_error("the peak of memory cannot be set back");
    const double before = megabytesOf("VmRSS");
    work();
    return megabytesOf("VmHWM") - before;
}

/// File/Save of a project of at least that many bytes, with a change in each round, against SQLite's backup of it.
/// Above 10 MB the offer to compact first is declined. Gives the ratio of times and the memory that saving took at
/// most.
std::pair<double, double> saveAgainstBackup(benchmark::State& state, const char* label, qint64 bytes) {
    const QTemporaryDir root;
    const QString programFolder = developmentFolder(root, 0, bytes);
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
        user.answers = {Answer::No};
        user.boxes.clear();
    };
    const auto saveNow = [&] { window.menuItem("mnuSPEICHERN").trigger(); };
    const double saving = bestTime(saveNow, change);
    if (window.BOGEAENDERT || user.boxes.size() != (bytes > 10'000'000 ? 1 : 0))
        throw std::runtime_error("the project was not saved without a question");
    change();
    const double memory = memoryGrowthOf(saveNow);
    const QString copy = root.filePath("backup.mdb");
    const double backup = bestTime([&] { backUp(project, copy); }, [&] { QFile::remove(copy); });
    state.counters[QString("%1 project [MB]").arg(label).toStdString()] =
        static_cast<double>(QFileInfo(project).size()) / 1e6;
    state.counters[QString("File/Save %1 [ms]").arg(label).toStdString()] = saving;
    state.counters[QString("File/Save %1, memory taken at most [MB]").arg(label).toStdString()] = memory;
    window.mnuBEENDEN_Click();
    return {saving / backup, memory};
}

/// File/Save of a project just below the size at which saving offers to compact, and of a large one.
void save(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // The large one first, so that the memory it takes is not what the small one left.
        const auto [large, largeMemory] = saveAgainstBackup(state, "50 MB", 50'000'000);
        const double small = saveAgainstBackup(state, "9 MB", 9'000'000).first;
        expectAtMost(state, "File/Save of a 9 MB project / SQLite's backup of it", small, 1.3);
        expectAtMost(state, "File/Save of a 50 MB project / SQLite's backup of it", large, 1.3);
        // The copy is written, checked and digested page by page, never held whole.
        expectAtMost(state, "memory that File/Save of a 50 MB project takes at most [MB]", largeMemory, 16);
    }
}
VELMORA_BENCHMARK(save);

} // namespace
} // namespace velmora::bench
