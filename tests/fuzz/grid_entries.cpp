// What comes into a grid from outside: pasted text and measuring files.

#include "checks.h"
#include "fuzz_input.h"
#include "grid/input_grid.h"
#include "grid/measuring_file.h"
#include "grid/text_lines.h"
#include "platform/files.h"
#include "store/project_database.h"
#include "support/test_run.h"

#include <QApplication>
#include <QClipboard>
#include <QStringDecoder>

namespace velmora::fuzz {
namespace {

using enum SPALTENTYP;

// An odd byte asks for a limit; an even one or an exhausted input gives none. An infinite or NaN
// number gives none either: bytes 1 and 12 pick infinity and end as no limit.
std::optional<double> limit(FuzzInput& in) {
    if (in.byte() % 2 == 0)
        return std::nullopt;
    const float number = in.number();
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

/// Plain cells, for the reading of measuring files without a window.
class PlainGrid : public GridCells {
public:
    PlainGrid(int rows, int columns) : columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

    int index() const override { return 0; }
    int rows() const override { return static_cast<int>(cells_.size()) / columns_; }
    void setRows(int count) override {
        // The count is checked before the resize, so a runaway ends as a `Finding` and not as a
        // huge allocation. While `maximumRows` is still 0, no positive count passes; the caller
        // must set it first.
        require(count >= fixedRows + 1 && count <= maximumRows, "a grid of " + std::to_string(count) + " rows");
        cells_.resize(static_cast<std::size_t>(count * columns_));
    }
    QString text(int row, int column) const override { return cells_.at(place(row, column)); }
    void setText(int row, int column, const QString& text) override { cells_.at(place(row, column)) = text; }
    bool isEmptyTable() const override { return false; }
    void setEmptyTable(bool) override {}

    /// More rows than the file has lines would be a runaway.
    int maximumRows = 0;

private:
    // Cells lie row by row. The column needs its own check: in a grid of four columns, row 0 and
    // column 4 would give index 4, the first cell of row 1, which `at` accepts.
    std::size_t place(int row, int column) const {
        if (row < 0 || row >= rows() || column < 0 || column >= columns_)
            throw std::out_of_range("no such cell");
        return static_cast<std::size_t>(row * columns_ + column);
    }

    int columns_;
    std::vector<QString> cells_;
};

QStringList linesOf(Bytes bytes) {
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes. A single error makes the whole file Latin-1, one character per byte: a lone 0xE4
    // becomes ä.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(raw);
    return splitLines(utf8.hasError() ? QString::fromLatin1(raw) : text);
}

// The braces are evaluated in the order written, so moving a field changes what kept inputs mean.
// Channel columns stay from 0 to `columns` - 1, which `importEntry` relies on to index its keys.
MeasuringPreset presetOf(FuzzInput& in, int columns) {
    MeasuringPreset preset{
        .valuesPerCycle = static_cast<std::int16_t>(in.upTo(20) - 2),
        .datePattern = in.text(10),
        .timePattern = in.text(10),
        .headerSize = in.text(4),
        .headerMarker = in.text(6),
        .valueSeparator = in.text(2),
        .cycleSeparator = in.text(3),
    };
    for (int count = in.upTo(4); count > 0; --count) {
        Channel channel{.column = in.upTo(columns - 1), .prefix = in.text(3), .suffix = in.text(3)};
        if (in.byte() % 4 != 0)
            channel.position = in.upTo(12);
        if (in.byte() % 2 != 0) {
            const float factor = in.number();
            channel.factor = std::isfinite(factor) ? factor : 1;
        }
        preset.channels.push_back(channel);
    }
    return preset;
}

} // namespace

void measuringEntry(Bytes input) {
    constexpr int columns = 4;
    FuzzInput in(input);
    const MeasuringPreset preset = presetOf(in, columns);
    PlainGrid grid(GridCells::fixedRows + 1 + in.upTo(2), columns);
    const std::optional<int> dateColumn = in.byte() % 2 ? std::optional(in.upTo(columns - 1)) : std::nullopt;
    const std::optional<int> timeColumn = in.byte() % 2 ? std::optional(in.upTo(columns - 1)) : std::nullopt;
    const QStringList lines = linesOf(in.rest());
    // `rest` reads without consuming, so this counts the same bytes that `lines` came from. Each
    // byte allows one more row: 5 rows and 10 bytes give a maximum of 16.
    grid.maximumRows = grid.rows() + static_cast<int>(in.rest().size()) + 1;

    ScriptedUser user;
    // A box for each damaged cycle: the user may go on through all of them, but there are no more cycles than
    // characters in the file.
    limitBoxes(user, in.rest().size() + 2);
    // Declared outside the `try` because the conversion starts from it. A `Failure` is an accepted
    // refusal; a `Finding` is a different type and passes both handlers.
    std::optional<int> first;
    try {
        first = readCycles(lines, preset, grid, user);
    } catch (const Failure&) {
        return;
    }
    try {
        convertValues({grid, first.value_or(grid.rows()), dateColumn, timeColumn}, preset, user);
    } catch (const Failure&) {
    }
}

// The preset goes through the database, as one header row and one row per channel tied by IDK 1,
// and is imported under the name stored in the header. The bytes after the preset and the two type
// choices are the file.
void importEntry(Bytes input) {
    constexpr int columns = 4;
    FuzzInput in(input);
    const MeasuringPreset preset = presetOf(in, columns);
    const std::array<SPALTENTYP, columns> types{Ordinary, in.byte() % 2 ? Date : Ordinary,
                                                in.byte() % 2 ? Time : Ordinary, Ordinary};
    const QByteArray file(reinterpret_cast<const char*>(in.rest().data()), static_cast<qsizetype>(in.rest().size()));

    TestRun run;
    limitBoxes(run.user, file.size() + 2);
    createDefaultsDatabase(run.folder.filePath("VORGABE.mdb"));
    run.run.cnnX_V.open(run.folder.filePath("VORGABE.mdb"));
    // One key per column, used for both the stored channels and the grid's ELSELEK, so that both
    // name a column alike: column 2 is c in each.
    const std::array<QString, columns> keys{"a", "b", "c", "d"};
    run.run.cnnX_V.insert("VELMORA_VE1", {{"IDK", 1},
                                          {"AKVK", "logger"},
                                          {"ZL", preset.valuesPerCycle},
                                          {"DATUM", preset.datePattern},
                                          {"UHRZEIT", preset.timePattern},
                                          {"KENZ1NR", preset.headerSize},
                                          {"KENZ1KZ", preset.headerMarker},
                                          {"TZS", preset.valueSeparator},
                                          {"TZZ", preset.cycleSeparator}});
    for (std::int16_t number = 0; const Channel& channel : preset.channels)
        run.run.cnnX_V.insert("VELMORA_VE2", {{"IDK", 1},
                                              {"MNR", number++},
                                              {"SPALTE", keys.at(channel.column)},
                                              {"POSITION", channel.position ? Value(*channel.position) : Value()},
                                              {"PRAEFIX", channel.prefix},
                                              {"SUFFIX", channel.suffix},
                                              {"FAKTOR", channel.factor}});
    const QString path = run.folder.filePath("cycles.txt");
    replaceFile(path, file);

    QWidget window;
    auto& grid = *new InputGrid(run.run, 4, &window);
    grid.table.ELSB(std::vector(columns, 15.0));
    grid.table.ELSTYP({types.begin(), types.end()});
    grid.table.ELSELEK = {keys.begin(), keys.end()};
    window.show();
    try {
        grid.table.IMPORTIEREN("logger", path);
    } catch (const Failure&) {
        // Unless all cycles stand in one line, a value that has a factor but is no number is left to the caller.
    }
    // Reached after a refused import too. A file of 10 bytes may leave at most 13 rows.
    require(grid.msgFLX.rows() <= file.size() + 3, "more rows than the file has characters");
}

void pasteEntry(Bytes input) {
    FuzzInput in(input);
    TestRun run;
    limitBoxes(run.user, 20);
    QWidget window;
    window.resize(400, 260);
    auto& grid = *new InputGrid(run.run, 4, &window);
    grid.setGeometry(10, 10, 380, 240);
    window.show();

    // Up to two index columns come first, then one to four others, so there are one to six
    // columns.
    const int indexColumns = in.upTo(2);
    const int columns = indexColumns + 1 + in.upTo(3);
    std::vector<SPALTENTYP> types;
    clsFLX::Texts headers, formats;
    clsFLX::Limits lows, highs;
    for (int column = 0; column < columns; ++column) {
        constexpr std::array others{Ordinary, Date, Time, Elapsed, List};
        // The cast gives column 0 the type numbered 1 and column 1 the type numbered 2, so it
        // depends on the values of SPALTENTYP. The other columns draw from five types, and upTo(4)
        // must match the last index.
        types.push_back(column < indexColumns ? static_cast<SPALTENTYP>(column + 1) : others[in.upTo(4)]);
        headers.push_back(in.text(12));
        formats.push_back(in.text(8));
        lows.push_back(limit(in));
        highs.push_back(limit(in));
    }
    clsFLX& table = grid.table;
    table.ELSB(std::vector(types.size(), 15.0));
    table.ELSTYP(types);
    table.ELST1(headers);
    table.ELFORMAT = formats;
    table.ELMIN = lows;
    table.ELMAX = highs;
    // With three columns this ranges from -1 to 3, one step beyond the columns on either side.
    table.EDET = in.upTo(columns + 1) - 1;
    GridControl& cells = grid.msgFLX;
    const int rows = GridCells::fixedRows + 1 + in.upTo(30);
    cells.setRows(rows);

    // The clipboard takes all that is left of the input, so the settings above must be read before
    // this.
    QApplication::clipboard()->setText(textOf(in.rest()));
    cells.selectAll();
    grid.paste();
    require(cells.rows() == rows, "pasting changed the number of rows");
}

} // namespace velmora::fuzz
