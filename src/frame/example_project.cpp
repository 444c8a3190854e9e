#include "frame/example_project.h"

#include "store/example_records.h"
#include "store/record_io.h"
#include "store/run_context.h"

#include <cmath>

namespace velmora {
namespace {

using Examples = std::array<ExampleRecord, 3>;

/// One of the other programs' databases: a record list and one table of results. Their horizontal pressures have
/// no sign, since the side is only chosen on import.
class ResultDatabase {
public:
    ResultDatabase(const QString& path, const QString& resultColumns)
        : connection_(created(path, resultColumns)), transaction_(connection_),
          results_(connection_, "A2", connection_.columns("A2")) {}

    RecordId addRecord(const QString& name) {
        const RecordId id = nextRecordId(connection_);
        connection_.insert("E1", {{"ID", id}, {"KEN", name}, {"AKT", id == 1}});
        return id;
    }

    /// Two rows for each point, just above and just below it: `keys`, point number, 0 or 1, depth and pressure.
    void addLine(const Row& keys, const PressureLine& line) {
        for (int number = 0; number < std::ssize(line); ++number) {
            for (const int below : {0, 1}) {
                const Pressure& pressure = below ? line[number].below : line[number].above;
                Row row = keys;
                row.insert(row.end(),
                           {number, below, line[number].depth, std::abs(pressure.horizontal), pressure.vertical});
                results_.add(row);
            }
        }
    }

    void commit() { transaction_.commit(); }

private:
    static QString created(const QString& path, const QString& resultColumns) {
        Connection::create(path, "CREATE TABLE E1 (ID INTEGER, KEN VARCHAR(8) COLLATE NOCASE, AKT BOOLEAN);"
                                 "CREATE TABLE A2 (ID INTEGER, " +
                                     resultColumns + ')');
        return path;
    }

    Connection connection_;
    Transaction transaction_;
    Inserter results_;
};

/// A record for each distribution: "WAND_LP" is the passive pressure on the left of "WAND".
void writeEarthPressures(const QString& path, const Examples& examples) {
    ResultDatabase database(path, "I1 SMALLINT, OUE SMALLINT, ZE FLOAT, EH FLOAT, EV FLOAT");
    for (const ExampleRecord& example : examples) {
        for (const Distribution key : distributions) {
            const QString name =
                QString(example.name) + (sideOf(key) == Side::Left ? "_L" : "_R") + (isActive(key) ? 'A' : 'P');
            database.addLine({database.addRecord(name)}, example.input.earth[key]);
        }
    }
    database.commit();
}

void writeWaterPressures(const QString& path, const Examples& examples) {
    ResultDatabase database(path, "K SMALLINT, I3 SMALLINT, OU SMALLINT, Z FLOAT, WH FLOAT, WV FLOAT");
    for (const ExampleRecord& example : examples) {
        if (example.input.water.left.empty() && example.input.water.right.empty())
            continue;
        const RecordId id = database.addRecord(example.name);
        for (const Side side : sides)
            database.addLine({id, side}, example.input.water[side]);
    }
    database.commit();
}

void writeRecords(const QString& path, const Examples& examples) {
    createProjectDatabase(path);
    Connection project(path);
    Transaction transaction(project);
    for (const ExampleRecord& example : examples)
        addRecord(project, example.name, example.comment, example.input);
    transaction.commit();
}

} // namespace

void writeExampleProject(const QString& folder) {
    // The record added last is the marked one.
    const Examples examples{exampleCantileverWall(), exampleAnchoredWall(), examplePile()};
    writeRecords(folder + '/' + programName + ".mdb", examples);
    writeEarthPressures(folder + "/TAV.mdb", examples);
    writeWaterPressures(folder + "/MIRLAN.mdb", examples);
}

} // namespace velmora
