/*
 * Times the calculation of piles with many strips or many passes, and watches its peak memory.
 * calculationTime() stores a record and calculates it repeatedly; the results it leaves in the
 * database are what plainInsertTime() then writes with SQLite alone, as the yardstick. A
 * calculation that fails throws, so it cannot pass as a fast one.
 */
#include "bench.h"
#include "many_strips.h"

#include "kernel/clsBERECHNEN.h"
#include "store/example_records.h"
#include "store/record_io.h"
#include "support/test_run.h"

#include <QFile>

#include <malloc.h>
#include <sqlite3.h>

namespace velmora::bench {
namespace {

/// Includes removing the results of the calculation before.
double calculationTime(TestRun& test, const RecordInput& input) {
    addRecord(test.db, "BENCH", "", input);
    const auto calculate = [&] {
        // Keeps the progress recorded in one run from piling up over the next ones.
        test.progress.values.clear();
        if (!clsBERECHNEN(test.run, test.progress).BERECHNUNG())
            throw std::runtime_error("the calculation failed");
    };
    // An untimed first run, so that the first timed one also has earlier results to remove.
    calculate();
    return bestTime(calculate);
}

/// What SQLite alone needs to put the calculated rows into empty tables, in one transaction.
double plainInsertTime(TestRun& calculated) {
    // The rows lie one after another in `cells`: with a width of 3, the third row starts at cell
    // 6.
    struct Table {
        std::string insert;
        std::size_t width;
        std::vector<double> cells;
    };
    std::vector<Table> tables;
    for (const QString name : {"A2", "A3", "A4", "A6", "A7"}) {
        const int width = static_cast<int>(calculated.db.columns(name).size());
        // One placeholder for each column: a width of 3 gives "VALUES(?,?,?)".
        const QString insert = "INSERT INTO " + name + " VALUES(?" + QString(",?").repeated(width - 1) + ')';
        Table& table = tables.emplace_back(Table{insert.toStdString(), static_cast<std::size_t>(width)});
        calculated.db.forEachRow("SELECT * FROM " + name, {}, [&](const Cursor& row) {
            for (int column = 0; column < width; ++column)
                table.cells.push_back(row.single(column));
        });
    }

    const QString path = calculated.folder.filePath("plain.mdb");
    // Opens without the flag to create, so the file must exist beforehand. One transaction spares
    // a commit for each row, and one prepared statement serves all rows of a table.
    const auto insertAll = [&] {
        sqlite3* database = nullptr;
        sqlite3_open_v2(qPrintable(path), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& [insert, width, cells] : tables) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(database, insert.c_str(), -1, &statement, nullptr);
            for (std::size_t cell = 0; cell < cells.size();) {
                // SQLite counts parameters from 1, while `cell` runs on from 0 through all rows.
                // The loops end correctly because `cells` holds whole rows only.
                for (std::size_t column = 1; column <= width; ++column)
                    sqlite3_bind_double(statement, static_cast<int>(column), cells[cell++]);
                sqlite3_step(statement);
                sqlite3_reset(statement);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    };
    // Each round gets a new database with empty tables, so rows of an earlier round neither clash
    // nor slow it down.
    return bestTime(insertAll, [&] {
        QFile::remove(path);
        createProjectDatabase(path);
    });
}

/// Makes the process's peak memory start again from what it holds now.
void resetPeakMemory() {
    // Hands free heap memory back to the system first; otherwise it would still count in the new
    // peak. Writing 5 to clear_refs then sets the peak to the memory now resident.
    malloc_trim(0);
    QFile marks("/proc/self/clear_refs");
    if (marks.open(QIODevice::WriteOnly))
        marks.write("5");
}

double peakMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1000;
}

void manyStrips(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        TestRun small, large;
        // The peak covers both calculations. It must be read before plainInsertTime(), which holds
        // all result rows in memory and would raise it.
        resetPeakMemory();
        const double tenth = calculationTime(small, pileOfStrips(2'000));
        const double whole = calculationTime(large, pileOfStrips(20'000));
        state.counters["20,000 strips [ms]"] = whole;
        expectAtMost(state, "20,000 strips: peak memory [MB]", peakMegabytes(), 150);
        expectAtMost(state, "20,000 strips / plain inserts", whole / plainInsertTime(large), 3);
        // Ten times the strips may take 12 times as long, which leaves little room above linear
        // growth.
        expectAtMost(state, "20,000 strips / 2,000 strips", whole / tenth, 12);
    }
}
VELMORA_BENCHMARK(manyStrips);

void manyPasses(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        RecordInput input = pileOfStrips(100);
        // Set after pileOfStrips(), which switches the iteration off.
        input.settings.KRIT = Iteration::Pivot;
        input.settings.DELH2 = 0.007f; // about 100 passes
        TestRun test;
        const double time = calculationTime(test, input);
        // Shows how many passes really ran, so that a changed step does not go unnoticed.
        state.counters["passes"] = test.dump("SELECT count(*) FROM A6").toDouble();
        // An absolute figure, unlike the others: what an engineer waits for on an ordinary machine.
        expectAtMost(state, "100 strips, 100 passes [ms]", time, 20);
    }
}
VELMORA_BENCHMARK(manyPasses);

} // namespace
} // namespace velmora::bench
