/*
 * Times loading, showing and printing the pages of a calculated record, for the example pile and
 * for one of 20,000 strips. PagesRun stores and calculates the record when it is built, as the
 * pages show its results. load() and close() then take turns, so that a timed load starts without
 * open pages.
 */
#include "bench.h"
#include "many_strips.h"

#include "kernel/clsBERECHNEN.h"
#include "pages/document.h"
#include "store/example_records.h"
#include "store/record_io.h"
#include "support/test_run.h"

#include <QCoreApplication>

namespace velmora::bench {
namespace {

// The order of the members matters: `document` is built from the ones above it and from `run` of
// the base, so it must come last. All of them exist before the constructor's body runs.
struct PagesRun : TestRun {
    explicit PagesRun(const RecordInput& input) {
        workspace.resize(1400, 850);
        resetResultHeader(db, addRecord(db, "BENCH", "", input));
        calculate();
    }

    void calculate() {
        if (!clsBERECHNEN(run, unseen).BERECHNUNG())
            throw std::runtime_error("the calculation failed");
    }

    /// As after a calculation: every diagram fits its window and stores it.
    void load() {
        document.load(PageId::InputSketch);
        document.load(PageId::ResultSketch);
        // A page that fails tells the user so in a box; without this check its short time would
        // pass as a good one.
        if (!user.boxes.empty())
            throw std::runtime_error("a page failed");
    }

    void close() {
        for (Page* page : document.pages())
            workspace.unload(*page);
        // Deferred deletions wait for an event loop, and none runs here. Sending them by hand
        // removes the old pages now, so that they neither pile up nor fall into the next timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    double loadTime() {
        // Closing comes before a round, not after it, so the pages of the last round stay loaded.
        return bestTime([&] { load(); }, [&] { close(); });
    }

    /// Pixels are made only when a page is first shown, so this includes them.
    double loadAndShowTime() {
        const auto loadAndShow = [&] {
            load();
            // Grabbing a page renders it without a window on a screen.
            for (Page* page : document.pages())
                page->grab();
        };
        return bestTime(loadAndShow, [&] { close(); });
    }

    NoProgress unseen;
    NoMainWindow commands;
    Workspace workspace;
    Document document{run, workspace, commands, unseen};
};

void examplePages(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        PagesRun test(examplePile().input);
        state.counters["load [ms]"] = test.loadTime();
        expectAtMost(state, "five pages of an example, loaded and shown [ms]", test.loadAndShowTime(), 150);

        test.document.device().setOutputFileName(test.folder.filePath("pages.pdf"));
        // Prints the pages that loadAndShowTime() left loaded, so it has to follow that call.
        state.counters["print [ms]"] = bestTime([&] { test.document.print(test.document.pages()); });
    }
}
VELMORA_BENCHMARK(examplePages);

void pagesOfManyStrips(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        PagesRun test(pileOfStrips(20'000));
        // Measured on the same record as the pages, so that the ratios below do not depend on the
        // machine.
        const double calculation = bestTime([&] { test.calculate(); });
        const double load = test.loadTime();
        state.counters["load [ms]"] = load;
        expectAtMost(state, "20,000 strips: pages loaded / calculation", load / calculation, 3);
        expectAtMost(state, "20,000 strips: pages loaded and shown / calculation", test.loadAndShowTime() / calculation,
                     3);
    }
}
VELMORA_BENCHMARK(pagesOfManyStrips);

} // namespace
} // namespace velmora::bench
