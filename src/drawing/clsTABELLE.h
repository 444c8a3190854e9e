#pragma once

#include "drawing/marked_text.h"
#include "drawing/table_cells.h"
#include "platform/gui/picture_widget.h"

#include <optional>

namespace velmora {

/// The blocks of a table from top to bottom. Any other code of `POSITION` is the header.
enum class TableBlock { Header, Body, Statistics };
/// The line after a column.
enum class ColumnRule { None, Single, Double };
/// Any other code leaves the column's texts out.
enum class CellAlignment { Left, Centre, Right, Decimal };

/// Draws one ruled table, block by block, in millimetres. Set `EOBJEKT` first and `ELSB` before the other column lists;
/// then draw header, body, statistics, and last title and footnote. Failures reach the caller.
class clsTABELLE {
public:
    explicit clsTABELLE(User& user) : user_(user) {}

    /// The surface. Setting it selects the default font.
    Surface* EOBJEKT() const { return surface_; }
    void EOBJEKT(Surface& surface);
    /// The scroll bar of a body that is longer than its picture. On paper it chooses the rows that are in view.
    ScrollBar* EYBALKEN = nullptr;

    /// Offset of the table on the surface, in x and in y.
    float EXDL = 0;
    float EYDO = 0;
    /// Margins above, below and left of the table.
    float ERO = 2.5F;
    float ERU = 2.5F;
    float ERL = 2.5F;
    /// Margin above the first and below the last row of a block.
    float ERZ = 1.5F;

    /// Column widths. Setting them resets `ELGIT`, `ELGITLEER` and `ELMW`.
    const std::vector<float>& ELSB() const { return widths_; }
    void ELSB(std::vector<float> widths);
    /// The rule after each column.
    std::vector<ColumnRule> ELGIT;
    /// For each inner border, how many header rows its rule leaves out. Cells of those rows span the border.
    std::vector<int> ELGITLEER;
    /// Row spacing, as a multiple of the row height.
    float EZA = 1;
    /// Row height. 0 or less takes the height of the font at the next drawing.
    float EZH = 0;
    /// Alignment of each column.
    std::vector<CellAlignment> ELA;
    /// Format of each column: a digit pattern, "" for plain text or "SYMBOL" for point markers.
    std::vector<QString> ELFORMAT;
    /// Whether each column gets statistics.
    std::vector<bool> ELMW;

    /// First and last row of the body drawn last.
    int EEZ = 0;
    int ELZ = 0;
    /// Height of header and body.
    float HOEHE() const { return headerHeight_ + bodyHeight_; }

    /// Line settings: style, width in mm (0: the finest line) and colour.
    void LINIENEINSTELLUNGEN(LineStyle LINIENART = LineStyle::Solid, float LINIENBREITE = 0, Colour FARBE = 0);
    /// Font settings: name, size in points, bold, underlined, italic and colour.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART = {}, int SCHRIFTGROESSE = 0, bool FETT = false,
                              bool UNTERSTRICHEN = false, bool KURSIV = false, Colour FARBE = 0);

    /// Draws one block. Only the rows in view cost time.
    void TABELLE(const TABELLENMATRIX& X, TableBlock POSITION = TableBlock::Header);
    /// As above; the statistics block also writes mean, deviation and variation into rows 0 to 2 of `X`.
    void TABELLE(TABELLENMATRIX& X, TableBlock POSITION = TableBlock::Header);
    /// Draws the title above the table.
    void TITEL(const Value& TXT);
    /// Draws the footnote below the table.
    void FUSSNOTE(const Value& TXT);

private:
    /// Between the two lines of a frame or of a double rule.
    static constexpr float ruleGap = 0.5F;

    Surface& surface() const;
    float left() const { return EXDL + ERL; }
    float top() const { return EYDO + ERO; }
    float rowStep() const { return EZH * EZA; }
    float blockHeight(int rows) const { return 2 * ERZ + EZH + (rows - 1) * rowStep(); }

    bool measure(const TABELLENMATRIX& X);
    void fillInStatistics(TABELLENMATRIX& X) const;
    void drawHeader(const TABELLENMATRIX& X);
    void drawBody(const TABELLENMATRIX& X);
    void drawStatistics(const TABELLENMATRIX& X);
    void drawFrame(float y, float height, std::optional<int> headerRows = {});
    void drawRows(const TABELLENMATRIX& X, int first, int last, float blockTop, bool withMarkers);
    void drawCell(int column, float x, float y, const QString& text);
    void TEXT(double X, double Y, const QString& text, Align ARX, Align ARY);

    void chooseRows(int rows);
    void showScrollBar();
    void scrollTo(int rows, int fitting);
    int rowsThatFit(int rows, float firstBottom, float limit) const;

    User& user_;
    Surface* surface_ = nullptr;
    FontSet fonts_;
    std::vector<float> widths_;
    int columns_ = 0;
    float width_ = 0;
    float headerHeight_ = 0;
    float bodyHeight_ = 0;
    float statisticsHeight_ = 0;
    std::vector<Statistics> statistics_;
    /// What the texts of the current drawing have reported.
    std::vector<QString> reportedCauses_;
};

} // namespace velmora
