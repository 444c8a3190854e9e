// Whole records, as a damaged or hand-edited project could hold them: through the calculation and onto the pages.

#include "checks.h"
#include "fuzz_input.h"
#include "kernel/clsBERECHNEN.h"
#include "pages/document.h"
#include "store/record_io.h"
#include "support/test_run.h"

#include <QCoreApplication>

namespace velmora::fuzz {
namespace {

/// The database holds no infinity or NaN, so neither does a record read from it.
float storable(FuzzInput& in) {
    const float number = in.number();
    return std::isfinite(number) ? number : 3.4e38F;
}

template <typename Code>
Code codeOf(FuzzInput& in, int highest) {
    return static_cast<Code>(in.upTo(highest + 1) - 1);
}

PressureLine lineOf(FuzzInput& in) {
    PressureLine line;
    for (int count = in.upTo(6); count > 0; --count) {
        PressurePoint& point = line.emplace_back();
        point.depth = storable(in);
        point.above = {storable(in), storable(in)};
        point.below = in.byte() % 2 ? point.above : Pressure{storable(in), storable(in)};
    }
    return line;
}

RecordInput recordOf(FuzzInput& in) {
    RecordInput input;
    input.body = {.BVERF = codeOf<Method>(in, 1),
                  .EBERA = codeOf<PressureRule>(in, 2),
                  .EBERP = codeOf<PressureRule>(in, 2),
                  .PHI = storable(in),
                  .B = storable(in),
                  .L = storable(in),
                  .A = storable(in),
                  .GA = storable(in)};
    input.loads = {storable(in), storable(in), storable(in)};
    for (int count = in.upTo(3); count > 0; --count)
        input.anchors.push_back({storable(in), storable(in), storable(in)});
    for (const Distribution key : distributions)
        input.earth[key] = lineOf(in);
    for (const Side side : sides)
        input.water[side] = lineOf(in);
    CalculationSettings& settings = input.settings;
    settings.KREG = codeOf<Criterion>(in, 3);
    settings.KRIT = codeOf<Iteration>(in, 2);
    for (float* member : {&settings.DE, &settings.ETAG, &settings.ZULEB, &settings.H0, &settings.HD, &settings.DELH,
                          &settings.H2, &settings.DELH2, &settings.KAA1, &settings.KAA2, &settings.KAP1, &settings.KAP2,
                          &settings.DEZMAX, &settings.Z1, &settings.Z2})
        *member = storable(in);
    return input;
}

/// Result rows of any finite numbers, as an older or damaged project may hold them beside its input.
void storeResults(FuzzInput& in, Connection& db, RecordId id) {
    const auto option = [&in] { return static_cast<std::int16_t>(in.upTo(3) - 1); };
    db.update("A1",
              {{"BONEU", in.byte() % 2 == 1},
               {"HH", storable(in)},
               {"H2", storable(in)},
               {"GITX", option()},
               {"GITZ", option()},
               {"STERD", option()},
               {"STERDD", option()},
               {"STWA", option()}},
              {{"ID", id}});
    // The diagram settings that the axis and layout dialogs keep, for some of the pictures.
    for (int page = 1; page <= pageCount; ++page) {
        for (const MemberPlan& member : planOf(static_cast<PageId>(page)).members) {
            if (in.byte() % 4 != 1)
                continue;
            Fields row{{"ID", id}, {"IDOBJEKT", member.number}, {"OX", option()}, {"OY", option()}};
            for (const char* column :
                 {"RL", "RR", "RO", "RU", "MYMX", "MX", "MY", "MSP", "XMIN", "XMAX", "YMIN", "YMAX"})
                row.push_back({column, storable(in)});
            db.insert("G0", row);
        }
    }
    for (const std::int16_t side : {1, 2}) {
        for (std::int16_t point = 0, count = static_cast<std::int16_t>(in.upTo(8)); point < count; ++point)
            for (const std::int16_t face : {0, 1})
                db.insert("A2", {{"ID", id},
                                 {"K", side},
                                 {"I1", point},
                                 {"OU", face},
                                 {"ZPS", storable(in)},
                                 {"EH", storable(in)},
                                 {"EV", storable(in)},
                                 {"WH", storable(in)},
                                 {"WV", storable(in)}});
        for (std::int16_t strip = 0, count = static_cast<std::int16_t>(in.upTo(8)); strip < count; ++strip)
            db.insert("A3", {{"ID", id},
                             {"K", side},
                             {"I1", strip},
                             {"PEH", storable(in)},
                             {"PEV", storable(in)},
                             {"PWH", storable(in)},
                             {"PWV", storable(in)},
                             {"ZP", storable(in)},
                             {"PRH", storable(in)},
                             {"PRV", storable(in)}});
        for (std::int16_t point = 0, count = static_cast<std::int16_t>(in.upTo(4)); point < count; ++point)
            db.insert("A7", {{"ID", id},
                             {"K", side},
                             {"I1", point},
                             {"Z", storable(in)},
                             {"EH", storable(in)},
                             {"EV", storable(in)}});
    }
    for (std::int16_t section = 0, count = static_cast<std::int16_t>(in.upTo(10)); section < count; ++section)
        db.insert("A4", {{"ID", id},
                         {"I1", section},
                         {"Z", storable(in)},
                         {"V", storable(in)},
                         {"Q", storable(in)},
                         {"M", storable(in)}});
    for (std::int16_t pass = 0, count = static_cast<std::int16_t>(in.upTo(10)); pass < count; ++pass)
        db.insert("A6", {{"ID", id},
                         {"I1", static_cast<std::int16_t>(in.upTo(2))},
                         {"I2", pass},
                         {"H", storable(in)},
                         {"H2", storable(in)},
                         {"QV", storable(in)},
                         {"QH", storable(in)},
                         {"E", storable(in)},
                         {"ETAG", storable(in)}});
}

/// Rows numbered far beyond the others, as a damaged list may have them: the lists grow to reach them.
void addFarRows(FuzzInput& in, Connection& db, RecordId id) {
    const auto far = [&in] { return static_cast<std::int16_t>(in.upTo(32767)); };
    db.insert("E4",
              {{"ID", id}, {"ANKNR", far()}, {"ANKZ", storable(in)}, {"ANKL", storable(in)}, {"DEANK", storable(in)}});
    db.insert("E5", {{"ID", id},
                     {"K", distributions.at(in.upTo(3))},
                     {"I1", far()},
                     {"OUE", 1},
                     {"ZE", storable(in)},
                     {"EH", storable(in)},
                     {"EV", storable(in)}});
    db.insert("E6", {{"ID", id},
                     {"K", sides.at(in.upTo(1))},
                     {"I1", far()},
                     {"ZW", storable(in)},
                     {"WH", storable(in)},
                     {"WV", storable(in)}});
}

/// A record of the fuzz input as the marked one of a new project, calculated. The byte after the record may add rows
/// numbered far out, and with `orStored` have the results made up from the rest of the input in place of the
/// calculation.
struct CalculatedRecord : TestRun {
    explicit CalculatedRecord(Bytes bytes, bool orStored = false) {
        FuzzInput in(bytes);
        const RecordInput input = recordOf(in);
        limitBoxes(user, 20);
        id = addRecord(db, "FUZZ", "", input);
        resetResultHeader(db, id);
        const std::uint8_t mode = in.byte();
        if (mode & 2)
            addFarRows(in, db, id);
        if (orStored && mode & 1) {
            storeResults(in, db, id);
            return;
        }
        // Codes from the input are no numbers: each one answers a question in turn, and then all are OK.
        while (!in.atEnd())
            user.answers.push_back(in.byte() % 2 ? Answer::Ok : Answer::Cancel);
        calculated = clsBERECHNEN(run, progress).BERECHNUNG();
        requireFiniteStore(db, {projectTables.begin(), projectTables.end()});
        if (calculated)
            require(!db.query("SELECT 1 FROM A2 WHERE ID=?", {id}).empty(), "a calculation stored no pressures");
    }

    RecordId id = 0;
    bool calculated = false;
};

} // namespace

void kernelEntry(Bytes input) {
    const CalculatedRecord record(input);
}

void pagesEntry(Bytes input) {
    CalculatedRecord record(input, true);
    // Each diagram reports a cause once whenever it is set up, and there are 25 drawing members, drawn on the screen
    // and again on paper: a damaged diagram setting may cost a few boxes each time, but no more.
    limitBoxes(record.user, 100);
    Workspace workspace;
    workspace.resize(1200, 750);
    workspace.show();
    NoMainWindow commands;
    NoProgress progress;
    {
        Document document(record.run, workspace, commands, progress);
        for (int number = 1; number <= pageCount; ++number)
            document.load(static_cast<PageId>(number));
        requireFiniteStore(record.db, {projectTables.begin(), projectTables.end()});
        // Paper has its own sizes and spacing.
        document.device().setOutputFileName(record.folder.filePath("printed.pdf"));
        document.print(document.pages());
        for (Page* page : document.pages())
            workspace.unload(*page);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace velmora::fuzz
