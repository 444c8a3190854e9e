// The import of a measuring file.

#include "grid/clsFLX.h"

#include "grid/measuring_file.h"
#include "grid/text_lines.h"
#include "platform/files.h"
#include "platform/gui/pointer.h"

#include <QStringDecoder>

namespace velmora {
namespace {

/// Prefixes and suffixes are counted in characters, and older electronics write "°C" in Latin-1.
QStringList linesOfFile(const QString& path) {
    const QByteArray bytes = readFile(path);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return splitLines(utf8.hasError() ? QString::fromLatin1(bytes) : text);
}

} // namespace

bool clsFLX::IMPORTIEREN(const QString& AKVK, const QString& DATEI) {
    if (!grid_ || grid_->isEmptyTable() || std::ssize(ELSELEK) < grid_->columns())
        return false;
    bool complete = false;
    // The values are checked as read by the file's rules, in which a point is always the decimal separator.
    const bool accepted = changeChecked(
        [&] {
            const Hourglass hourglass;
            MeasuringPreset preset;
            std::optional<int> firstRow;
            const bool read = succeeds([&] {
                preset = readMeasuringPreset(run_, AKVK, {ELSELEK.begin(), ELSELEK.begin() + grid_->columns()});
                firstRow = readCycles(linesOfFile(DATEI), preset, *grid_, run_.user);
            });
            if (!read)
                return;

            const ImportedRows rows{*grid_, firstRow.value_or(grid_->rows()), columnOf(SPALTENTYP::Date),
                                    columnOf(SPALTENTYP::Time)};
            const auto convert = [&] { convertValues(rows, preset, run_.user); };
            if (!preset.hasAllCyclesInOneLine())
                convert();
            else if (!succeeds(convert))
                return;
            complete = true;
        },
        false);
    if (!complete || !accepted)
        return false;
    AKTUALISIEREN();
    NUMMERIEREN();
    return true;
}

} // namespace velmora
