// Project databases that were cut short or damaged on disk.

#include "checks.h"
#include "fuzz_input.h"
#include "kernel/clsBERECHNEN.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "store/example_records.h"
#include "store/record_io.h"
#include "support/test_run.h"

namespace velmora::fuzz {
namespace {

/// A project with the three example records, the last one calculated, as a file.
const QByteArray& healthyProject() {
    static const QByteArray image = [] {
        TestRun run;
        for (const ExampleRecord& record : {examplePile(), exampleCantileverWall(), exampleAnchoredWall()})
            resetResultHeader(run.db, addRecord(run.db, record.name, record.comment, record.input));
        clsBERECHNEN(run.run, run.progress).BERECHNUNG();
        run.db.close();
        return readFile(run.run.projectDatabase());
    }();
    return image;
}

/// An input that starts like a database is the file itself. Any other is a length to cut the healthy project to,
/// in 1/65536 of its size, and a list of (place, byte) changes to it.
QByteArray damagedProject(Bytes input) {
    const QByteArray own(reinterpret_cast<const char*>(input.data()), static_cast<qsizetype>(input.size()));
    if (own.startsWith(QByteArray("SQLite format 3", 16)))
        return own;
    FuzzInput in(input);
    QByteArray file = healthyProject();
    const int kept = in.upTo(65535);
    if (kept != 0)
        file.truncate(static_cast<qsizetype>(static_cast<qint64>(file.size()) * kept / 65536));
    while (!in.atEnd() && !file.isEmpty()) {
        const auto place = static_cast<qsizetype>((in.byte() | in.byte() << 8 | in.byte() << 16) % file.size());
        file[place] = static_cast<char>(in.byte());
    }
    return file;
}

} // namespace

void databaseEntry(Bytes input) {
    TestRun run;
    limitBoxes(run.user, 20);
    const QString path = run.run.projectDatabase();
    run.db.close();
    replaceFile(path, damagedProject(input));
    try {
        openProjectDatabase(run.db, path);
    } catch (const Failure&) {
        require(!run.db.isOpen(), "a refused database stayed open");
        return;
    }
    // Reading each record is what the record list and the input form do; a damaged one is refused by a box.
    std::vector<RecordId> records;
    try {
        for (const Row& row : run.db.query("SELECT ID FROM E1"))
            records.push_back(row.at(0).toInt32());
        for (const RecordId id : records)
            (void)readRecordInput(run.db, id);
    } catch (const std::exception&) {
    }
    const std::optional<RecordId> marked = [&]() -> std::optional<RecordId> {
        try {
            return markedRecord(run.db);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }();
    if (!clsBERECHNEN(run.run, run.progress).BERECHNUNG() || !marked)
        return;
    try {
        requireFiniteStore(run.db, {"A1", "A2", "A3", "A4", "A5", "A6", "A7"}, *marked);
    } catch (const Failure&) {
        // A column whose name was damaged cannot be asked for.
    }
}

} // namespace velmora::fuzz
