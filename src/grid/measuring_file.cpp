// The three layouts of a measuring file.

#include "grid/measuring_file.h"

#include "platform/failure.h"
#include "platform/numbers.h"

#include <algorithm>

namespace velmora {
namespace {

// Goes through the lines once, so an object serves for a single `read`. `next_` moves through the
// file, `row_` through the grid, and `cycle_` holds the number that the current cycle should bear.
// It keeps references only: lines, preset, grid and user must outlive it.
class CycleReader {
public:
    CycleReader(const QStringList& lines, const MeasuringPreset& preset, GridCells& grid, User& user)
        : lines_(lines), preset_(preset), grid_(grid), user_(user), lastPosition_(preset.valuesPerCycle - 1) {}

    std::optional<int> read() {
        // A single data row is there to be filled. Files of one value a line always continue in the last row.
        const bool inLastRow = preset_.hasOneValuePerLine() || grid_.rows() == GridCells::fixedRows + 1;
        // Without the last row to fill, this is one past the end: a grid of 5 rows starts at row
        // 5, which `write` adds when the first value arrives.
        firstRow_ = row_ = grid_.rows() - (inLastRow ? 1 : 0);
        if (preset_.hasOneValuePerLine())
            readValueLines();
        else if (!preset_.hasAllCyclesInOneLine())
            readCycleLines();
        else if (!atEnd())
            readSingleLine(nextLine());
        return written_ ? std::optional(firstRow_) : std::nullopt;
    }

private:
    /// One value a line. Each cycle begins with the number of lines that follow, and its own number.
    void readValueLines() {
        // Also protects `skipValueHeader`, which divides by the number of values per cycle.
        if (lastPosition_ < 0)
            throw Failure(Error::InvalidArgument);
        const int positionBehindHeader = skipValueHeader();
        int position = row_ > GridCells::fixedRows ? 0 : positionBehindHeader;
        while (!atEnd()) {
            // With 4 values per cycle the positions run from 0 to 3: position 0 must read 3,
            // position 1 is the cycle number, and a fifth line opens the next row and cycle.
            if (position > lastPosition_) {
                position = 0;
                ++row_;
                countCycle();
            }
            const QString& line = nextLine();
            if (position == 0 && Value(line).toDouble() != lastPosition_) {
                // This has already consumed the line that opens the next whole cycle, so the
                // increment below rightly goes on at position 1, its number.
                resynchronise();
            } else {
                if (position == 1)
                    checkCycleNumber(line);
                write(position, line);
            }
            ++position;
        }
    }

    /// Returns the position in the cycle at which the header ends.
    int skipValueHeader() {
        // The size counts whole cycles here: 2 with 4 values per cycle skips 8 lines and expects
        // cycle 2 next. A marker must fill its line and counts as a position itself: after 9 lines
        // it stands in cycle 2 at position 1, so reading goes on at position 2. If it never comes,
        // the file is used up and nothing is imported.
        if (!preset_.headerSize.isEmpty()) {
            cycle_ = headerSize();
            next_ = std::max(0, cycle_ * preset_.valuesPerCycle);
        } else if (!preset_.headerMarker.isEmpty()) {
            int before = 0;
            while (!atEnd() && nextLine().trimmed() != preset_.headerMarker)
                ++before;
            cycle_ = before / preset_.valuesPerCycle;
            return before % preset_.valuesPerCycle + 1;
        }
        return 0;
    }

    /// A cycle does not begin where it should, so the one before it is damaged: the next whole one takes its row.
    void resynchronise() {
        // In the first row there is no earlier cycle to blame, so the preset is suspected.
        // Otherwise `row_` has already moved on and steps back, to let the next cycle overwrite
        // the damaged one.
        if (row_ == firstRow_) {
            goOnDespite("Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!");
        } else {
            goOnDespite(QString("ZyklusNr. %1 der Elektronikdatei ist beschädigt!").arg(cycle_ - 1));
            --row_;
        }
        countCycle();
        while (!atEnd() && nextLine().trimmed() != QString::number(lastPosition_)) {
        }
        // Only looks at the cycle number without consuming it. The main loop reads the same line
        // again, and `checkCycleNumber` then finds it as expected and asks no second question.
        if (!atEnd())
            catchUpWith(Value(lines_[next_]).toDouble());
    }

    // A gap is accepted if the user agrees: when 7 is expected and 9 comes, the message names 6
    // and counting goes on from 9. The rows stay adjacent.
    void checkCycleNumber(const QString& line) {
        const double number = Value(line).toDouble();
        if (number == cycle_)
            return;
        goOnDespite(QString("Es fehlen ein oder mehrere Zyklen nach ZyklusNr. %1 !").arg(cycle_ - 1));
        catchUpWith(number);
    }

    void catchUpWith(double number) {
        // Numbers may only rise, and must be whole and fit 16 bits: 9.5 is refused, as is 6 when 7
        // is expected.
        if (number < cycle_ || number != toInt16(number))
            throw Failure(Error::OutOfRange);
        cycle_ = toInt16(number);
    }

    /// One cycle a line.
    void readCycleLines() {
        // Here the size counts lines, and a marker may stand anywhere in its line.
        if (!preset_.headerSize.isEmpty())
            next_ = std::max(0, headerSize());
        else if (!preset_.headerMarker.isEmpty())
            while (!atEnd() && !nextLine().contains(preset_.headerMarker)) {
            }
        while (!atEnd()) {
            const QString& line = nextLine();
            // A line without any separator ends the import at once; one with too few is left to
            // `readCycle`, which asks the user. Cycles of a single value have no separator to look
            // for.
            if (lastPosition_ > 0 && !line.contains(preset_.valueSeparator))
                throw Failure(Error::InvalidArgument);
            readCycle(line);
        }
    }

    /// All cycles in one line, each closed by the cycle separator.
    void readSingleLine(const QString& line) {
        const QString& separator = preset_.cycleSeparator;
        qsizetype start = endOfHeader(line);
        // Only a separator closes a cycle, so text behind the last one is not read.
        for (qsizetype end = 0; (end = line.indexOf(separator, start + 1)) >= 0; start = end + separator.size())
            readCycle(line.mid(start, end - start));
    }

    qsizetype endOfHeader(const QString& line) {
        // An empty mark counts as not found, because `indexOf` would match it anywhere.
        const auto behind = [&line](const QString& mark, qsizetype from) {
            const qsizetype found = mark.isEmpty() ? -1 : line.indexOf(mark, from);
            if (found < 0)
                throw Failure(Error::InvalidArgument);
            return found + mark.size();
        };
        if (preset_.headerSize.isEmpty())
            return behind(preset_.headerMarker, 0) + 1;
        cycle_ = headerSize();
        qsizetype end = cycle_ > 0 ? 0 : preset_.cycleSeparator.size();
        // Each round passes one separator: with size 2 and ";" the header of "a;b;1" ends at 4,
        // where the first cycle begins.
        for (int skipped = 0; skipped < cycle_; ++skipped)
            end = behind(preset_.cycleSeparator, end);
        return end;
    }

    /// A damaged cycle leaves its row to the next one.
    void readCycle(const QString& cycle) {
        if (cutValues(cycle))
            ++row_;
        else
            goOnDespite(QString("ZyklusNr. %1 ist beschädigt!").arg(cycle_));
        // Damaged cycles are counted too, which keeps the numbers in the messages in step with the
        // file.
        countCycle();
    }

    /// False when a separator is missing.
    bool cutValues(const QString& cycle) {
        // With three values and ";", the cycle "1;22;333##" gives "1", "22" and, without its last
        // two characters, "333". Values ahead of a missing separator are already written by then;
        // the next cycle overwrites them.
        constexpr qsizetype trailer = 2; // characters behind the last value
        const QString& separator = preset_.valueSeparator;
        qsizetype start = lastPosition_ == 0 ? separator.size() : 0;
        for (int position = 0; position < lastPosition_; ++position) {
            const qsizetype end = cycle.indexOf(separator, start);
            if (end < 0)
                return false;
            write(position, cycle.mid(start, end - start));
            start = end + separator.size();
        }
        if (start + trailer > cycle.size())
            throw Failure(Error::InvalidArgument);
        write(lastPosition_, cycle.mid(start).chopped(trailer));
        return true;
    }

    void write(int position, const QString& value) {
        // Several channels may take the same position, and one without a position matches none.
        // The row is added only when a value is due, so a file that no channel reads leaves the
        // grid's size alone.
        for (const Channel& channel : preset_.channels) {
            if (channel.position != position)
                continue;
            if (row_ == grid_.rows())
                grid_.setRows(row_ + 1);
            grid_.setText(row_, channel.column, value.trimmed());
            written_ = true;
        }
    }

    void goOnDespite(const QString& damage) {
        if (user_.ask({.title = importTitle, .text = damage, .buttons = Buttons::OkCancel}) != Answer::Ok)
            throw Failure(Error::DialogCancelled);
    }

    int headerSize() const { return Value(preset_.headerSize).toInt16(); }
    void countCycle() { cycle_ = toInt16(cycle_ + 1); }
    bool atEnd() const { return next_ >= lines_.size(); }
    // Checks no bounds: call it only after `atEnd` has returned false.
    const QString& nextLine() { return lines_[next_++]; }

    const QStringList& lines_;
    const MeasuringPreset& preset_;
    GridCells& grid_;
    User& user_;
    int lastPosition_;
    // May lie beyond the last line when the header size exceeds the file, hence the >= in `atEnd`.
    qsizetype next_ = 0;
    int cycle_ = 0;
    int firstRow_ = 0;
    int row_ = 0;
    bool written_ = false;
};

} // namespace

std::optional<int> readCycles(const QStringList& lines, const MeasuringPreset& preset, GridCells& grid, User& user) {
    return CycleReader(lines, preset, grid, user).read();
}

} // namespace velmora
