#pragma once

#include "drawing/font_set.h"
#include "drawing/markup.h"
#include "grid/grid_control.h"
#include "platform/guard.h"
#include "store/run_context.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QComboBox;
class QLineEdit;

namespace velmora {

class PictureWidget;
struct ValueRule;

/// Column type.
enum class SPALTENTYP { Ordinary, Index1, Index2, Index3, Date, Time, Elapsed, List };

enum class ColumnAlignment { Left, Centre, Right };

/// The codes of `BEARBEITEN` and `EINFUEGEN`. A code above `space` is a typed character.
namespace gridCode {
inline constexpr int fill = -2;
inline constexpr int clipboard = -1;
inline constexpr int click = 0;
inline constexpr int enter = 13;
inline constexpr int space = 32;
} // namespace gridCode

/// An editable input table: drives a grid control, the overlays in which a cell is edited and the picture that shows
/// the headers. The controls belong to the caller and share one parent; `InputGrid` is such a set, ready wired.
///
/// The table is described by lists with one entry for each column. `EFLX` comes first, then `ELSB`, which resets the
/// other lists; `ELSTYP` comes before `ELINDEXMIN` and `ELINDEXMAX`.
class clsFLX {
public:
    using Texts = std::vector<QString>;
    using Limits = std::vector<std::optional<double>>;

    explicit clsFLX(RunContext& run) : run_(run) {}

    /// The grid. Binding leaves it with one data row and columns of 15 mm.
    GridControl* EFLX() const { return grid_; }
    void EFLX(GridControl* grid);
    /// The coupled table, which gains and loses rows with this one. Without one, a table that has no grid.
    clsFLX& EFLXK();
    void EFLXK(clsFLX* coupled) { coupled_ = coupled; }
    /// The edit box that is laid over a cell.
    QLineEdit* ETXT() const { return editBox_; }
    void ETXT(QLineEdit* editBox);
    /// The combo box that is laid over a cell of a list column.
    QComboBox* ECBO() const { return comboBox_; }
    void ECBO(QComboBox* comboBox);
    /// The picture that is laid over the header row.
    PictureWidget* EPIC() const { return picture_; }
    void EPIC(PictureWidget* picture);

    /// Column widths in millimetres; they set the number of columns.
    const std::vector<double>& ELSB() const { return widths_; }
    void ELSB(std::vector<double> widths);
    /// First header line, with markup.
    const Texts& ELST1() const { return headers_; }
    void ELST1(Texts headers);
    /// Column types. The index columns come first and are fixed.
    const std::vector<SPALTENTYP>& ELSTYP() const { return types_; }
    void ELSTYP(std::vector<SPALTENTYP> types);
    /// The items that a list column offers.
    const Texts& ELCBO(int INDEX) const { return items_.at(INDEX); }
    void ELCBO(int INDEX, Texts items);
    /// Alignment of the data cells.
    const std::vector<ColumnAlignment>& ELA() const { return alignments_; }
    void ELA(std::vector<ColumnAlignment> alignments);
    /// Start values of the index levels from 1 on; those left out are 0.
    const std::vector<int>& ELINDEXMIN() const { return indexMin_; }
    void ELINDEXMIN(std::vector<int> starts);
    /// End values of the index levels from 2 on. The grid gets the rows of one full cycle of these levels.
    const std::vector<int>& ELINDEXMAX() const { return indexMax_; }
    void ELINDEXMAX(std::vector<int> ends);

    Texts ELST2;         ///< second header line, with markup; an empty list for none
    Texts ELSTTT;        ///< tooltips
    Texts ELFORMAT;      ///< digit patterns; an empty one for none
    Limits ELMIN, ELMAX; ///< a typed value is checked when its column has both, the lower below the upper
    Texts ELSELEK;       ///< the keys by which imported channels find their columns
    bool EBOH = false;   ///< Enter on the last cell appends a row
    int EDET = 0; ///< time elapses since: -1 the previous row, 0 the first, n the last change of the text in column n

    /// The text of a cell. Despite the names, the row comes first, in the grid and in the matrix.
    QString EMATRIX(int SPALTENR, int ZEILENR) const;
    void EMATRIX(int SPALTENR, int ZEILENR, const std::vector<std::vector<Value>>& matrix);
    /// Column and row of the cell that is, or was last, being edited.
    int ESNR() const { return edited_.column; }
    int EZNR() const { return edited_.row; }

    /// Numbers the index columns.
    void NUMMERIEREN();
    /// Sets the font of grid, overlays and header, and the header's height, which depends on `ELST2`.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART = {}, int SCHRIFTGROESSE = 0, bool FETT = false,
                              bool UNTERSTRICHEN = false, bool KURSIV = false, std::int32_t FARBE = 0);
    /// Refresh: numbers the rows, formats the cells and computes the elapsed times.
    void AKTUALISIEREN();
    /// Draws the headers of the columns in view.
    void BESCHRIFTEN();
    /// Edit: opens an overlay, appends a row, copies, or arms the fill handle when `X` (twips) lies on it.
    void BEARBEITEN(int BOB = gridCode::click, float X = 0);
    /// Put in: commits the overlay, pastes or fills.
    void EINFUEGEN(int BOE = gridCode::click);
    /// Inserts a row before the current one, or leaves the empty-table state.
    void ZEILEEINFUEGEN();
    /// Removes the current row; in place of the last one it enters the empty-table state.
    void ZEILEENTFERNEN();
    /// Makes the tooltip that of the column at `X` (twips).
    void TOOLTIP(float X, float Y);
    /// Reads the measuring file `DATEI` by the preset named `AKVK`, a row for each cycle. False when it stopped early.
    /// A value that has a factor but is no number throws, unless the file has all its cycles in one line.
    bool IMPORTIEREN(const QString& AKVK, const QString& DATEI);
    /// Row filter: asks for a range of rows and a reduced number, and thins the range.
    void ZEILENFILTER();

    /// The overlay in which a cell is being edited, if any.
    QWidget* openOverlay() const;
    /// Writes a cell that is still being edited. False when its value is refused: the overlay then stays open.
    bool commitEdit();
    /// The text of a cell. A cell that is still being edited has the text that its commit would write: a number by
    /// its column's pattern, and a text that the commit refuses as it was typed.
    QString enteredText(int row, int column) const;
    /// Closes the overlay without writing its text, for commands that replace the whole table.
    void discardEdit();
    /// Makes a change of many cells, such as a paste, and checks each value that it leaves changed as a typed value is
    /// checked; with `typed` false, numbers are read by a file's rules. At the first one refused, the whole table
    /// returns to what it was and a box says why. False then.
    bool changeChecked(const std::function<void()>& change, bool typed = true);

    /// A table that a change of several reaches, and how its boxes tell it from the others.
    struct Changed {
        clsFLX& table;
        QString place; ///< as the labels beside it say
    };
    /// The same over several tables, all or nothing: when `change` gives false, having said why, or when a value that
    /// it leaves changed is refused, every table returns to what it showed, selection included. The box of a refused
    /// value names its table's place.
    static bool changeChecked(std::span<const Changed> tables, const std::function<bool()>& change, bool typed);

private:
    /// Draws a header line centred below a point of the picture, in twips.
    void TEXT(float X, float Y, const QString& text);

    /// The title of an operation's boxes.
    /// A column's caption comes with its header's markup, which a title cannot show.
    static QString titleOf(const QString& operation) { return "MSFlexGrid / " + plainText(operation); }
    Guard guardOf(const QString& operation, const char* lead = prefix::error) const;
    /// The bound grid. Throws without one.
    GridControl& grid() const;
    /// The last column of a type.
    std::optional<int> columnOf(SPALTENTYP type) const;
    /// The columns of the index levels that count, from level 1 on.
    std::vector<int> indexColumns() const;

    /// A number by its column's pattern; any other text as it is.
    QString formatted(const QString& text, int column) const;
    void formatColumn(int column);
    void computeElapsedTimes(int column);
    void openEditor(int code);
    /// The rule of a column's values; none for a column that takes any text.
    std::optional<ValueRule> ruleOf(int column, bool typed) const;
    /// What is wrong with a text for a column, if anything: the value check that `accepts` and the text being entered
    /// share. A blank text is always right.
    std::optional<QString> complaintAt(int column, const QString& text, bool typed) const;
    /// Whether the cell takes this text; else a box says what is wrong, naming the table's `place` if it has one.
    bool accepts(Cell cell, const QString& text, bool typed = true, const QString& place = {});
    void commitOverlay();
    void armFill(float x);
    void continueBelowLastCell();
    void fillSelection();
    /// Runs a row command on this table and on the coupled one.
    void onBothTables(void (clsFLX::*command)());
    void appendRow();
    void insertRow();
    void removeRow();

    /// What the table shows, to return to when a change is undone.
    struct Shown {
        std::vector<Texts> rows; ///< the data rows
        bool emptyTable = false;
        Cell current, selectionEnd;
    };
    Shown shown() const;
    void show(const Shown& before);
    /// The first cell that differs from `before` and holds a value that its column refuses.
    std::optional<Cell> firstRefused(const Shown& before, bool typed) const;

    /// A column as the last refresh left it, so that the next formats only what has changed.
    struct FormattedColumn {
        QString pattern;
        Texts cells;
    };

    RunContext& run_;
    GridControl* grid_ = nullptr;
    QLineEdit* editBox_ = nullptr;
    QComboBox* comboBox_ = nullptr;
    PictureWidget* picture_ = nullptr;
    clsFLX* coupled_ = nullptr;
    std::unique_ptr<clsFLX> blankCoupled_;

    std::vector<double> widths_;
    Texts headers_;
    std::vector<SPALTENTYP> types_;
    std::vector<Texts> items_;
    std::vector<ColumnAlignment> alignments_;
    std::vector<int> indexMin_, indexMax_;
    std::array<int, 3> levelStart_{}, levelEnd_{};
    std::vector<FormattedColumn> formatted_;
    FontSet fonts_;
    Cell edited_;
    bool committing_ = false;
};

} // namespace velmora
