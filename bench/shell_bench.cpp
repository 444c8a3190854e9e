#include "bench.h"

#include "platform/files.h"
#include "shell/frmMAIN.h"
#include "store/example_records.h"
#include "store/record_io.h"
#include "support/test_run.h"

#include <QApplication>

namespace velmora::bench {
namespace {

/// From building the main window to its first complete picture, in development mode.
double startUpTime(int records) {
    const QTemporaryDir root;
    makeFolder(root.filePath("TE0000.00"));
    const QString database = root.filePath("TE0000.00/VELMORA.mdb");
    createProjectDatabase(database);
    {
        Connection project(database);
        Transaction transaction(project);
        for (int number = 0; number < records; ++number)
            addRecord(project, QString::number(number), {}, examplePile().input);
        transaction.commit();
    }

    ScriptedUser user;
    const FixedClock clock;
    std::unique_ptr<frmMAIN> window;
    const auto start = [&] {
        window = std::make_unique<frmMAIN>(root.filePath("source"), user, clock);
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
    }
}
VELMORA_BENCHMARK(startUp);

} // namespace
} // namespace velmora::bench
