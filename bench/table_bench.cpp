/*
 * Times one scroll step of a table, which means drawing it anew and painting it, and compares
 * 20,000 rows with 40. Both fill the view, so the times should hardly differ as long as the work
 * depends on the visible rows.
 */
#include "bench.h"
#include "drawing/clsTABELLE.h"
#include "support/scripted_user.h"

namespace velmora::bench {
namespace {

/// Draws and paints a scrolled table of eight columns, of which about 30 rows are in view.
double scrollStepTime(int rows) {
    constexpr int columns = 8;
    TABELLENMATRIX body(columns);
    // The values repeat after seven rows, from 10 up to 17.5; row 3 holds 13.75.
    for (int row = 0; row < rows; ++row)
        body.addRow(std::vector<Value>(columns, 10 + row % 7 * 1.25F));

    ScriptedUser user;
    PictureWidget widget;
    widget.place({0, 0, 240, 125});
    ScrollBar bar(Qt::Vertical, &widget);
    bar.setValue(5000);
    return bestTime([&] {
        widget.picture().clear();
        // The table object is built and set up within the timing, while the body, the widget and
        // the scroll bar are shared by all rounds.
        clsTABELLE table(user);
        table.EOBJEKT(widget.picture());
        table.EYBALKEN = &bar;
        table.ELSB(std::vector<float>(columns, 25));
        table.ELA.assign(columns, CellAlignment::Decimal);
        table.ELFORMAT.assign(columns, "#0.00");
        table.EZH = 3.6F;
        table.TABELLE(body, TableBlock::Body);
        benchmark::DoNotOptimize(widget.picture().image());
    });
}

void LongTable(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const double time = scrollStepTime(20'000);
        state.counters["ms per scroll step"] = time;
        // With 500 times the rows, even a small cost for each hidden row would break this limit.
        expectAtMost(state, "table of 20,000 rows / table of 40 rows", time / scrollStepTime(40), 1.5);
    }
}
VELMORA_BENCHMARK(LongTable);

} // namespace
} // namespace velmora::bench
