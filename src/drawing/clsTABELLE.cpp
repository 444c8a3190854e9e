/*
 * Draws a ruled table in separate calls for header, body and statistics, with title and footnote
 * around them. Both `TABELLE` overloads first run `measure`, which fixes the column count, the
 * total width and the row height for the block. Each block stores its height, and later blocks, as
 * well as the footnote, derive their position from the stored heights, so the order of calls
 * matters. `drawBody` also computes the column statistics that `fillInStatistics` later copies
 * into the statistics block.
 */
#include "drawing/clsTABELLE.h"

#include "drawing/surface_settings.h"
#include "platform/guard.h"

#include <numeric>

namespace velmora {
namespace {

/// Between a text and the edge of its cell, and between the table and its title or footnote.
constexpr float padding = 1.5F;

/// The entry of a column list, which the caller may have left too short.
template <typename Entry>
Entry entry(const std::vector<Entry>& list, int column) {
    // The lists are public and can be resized by the caller, so a short one ends in a failure
    // instead of a read past its end.
    if (column >= std::ssize(list))
        throw Failure(Error::OutOfRange);
    return list[column];
}

} // namespace

void clsTABELLE::EOBJEKT(Surface& surface) {
    surface_ = &surface;
    SCHRIFTEINSTELLUNGEN();
}

void clsTABELLE::ELSB(std::vector<float> widths) {
    widths_ = std::move(widths);
    ELGIT.assign(widths_.size(), ColumnRule::None);
    // Four columns have three inner borders. The minimum of 2 keeps the unsigned subtraction from
    // wrapping around for an empty list. `ELA` and `ELFORMAT` are not reset here.
    ELGITLEER.assign(std::max<std::size_t>(widths_.size(), 2) - 1, 0);
    ELMW.assign(widths_.size(), false);
}

void clsTABELLE::LINIENEINSTELLUNGEN(LineStyle LINIENART, float LINIENBREITE, Colour FARBE) {
    choosePen(user_, prefix::errorBare, surface_, {LINIENART, LINIENBREITE, FARBE});
}

void clsTABELLE::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                                      bool KURSIV, Colour FARBE) {
    chooseFont(user_, prefix::errorTight, surface_, fonts_,
               chosenFont(SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV), FARBE);
}

void clsTABELLE::TABELLE(const TABELLENMATRIX& X, TableBlock POSITION) {
    reportedCauses_.clear();
    // The statistics are written into the matrix before it is drawn, so a constant one is copied
    // first and the caller's stays unchanged.
    if (POSITION == TableBlock::Statistics) {
        TABELLENMATRIX writable = X;
        TABELLE(writable, POSITION);
    } else if (measure(X)) {
        POSITION == TableBlock::Body ? drawBody(X) : drawHeader(X);
    }
}

void clsTABELLE::TABELLE(TABELLENMATRIX& X, TableBlock POSITION) {
    reportedCauses_.clear();
    if (POSITION != TableBlock::Statistics) {
        // Without `std::as_const` this overload would call itself endlessly.
        TABELLE(std::as_const(X), POSITION);
    } else if (measure(X)) {
        // Must come first, since `drawStatistics` reads the figures from `X`.
        fillInStatistics(X);
        drawStatistics(X);
    }
}

void clsTABELLE::TITEL(const Value& TXT) {
    reportedCauses_.clear();
    TEXT(left(), top() - ERZ - padding, cellText(TXT), Align::Start, Align::End);
}

void clsTABELLE::FUSSNOTE(const Value& TXT) {
    reportedCauses_.clear();
    // `HOEHE` covers only header and body. The statistics height is 0 until that block has been
    // drawn.
    TEXT(left() + padding, top() + HOEHE() + statisticsHeight_ + ERZ + padding, cellText(TXT), Align::Start,
         Align::Start);
}

Surface& clsTABELLE::surface() const {
    return required(surface_);
}

bool clsTABELLE::measure(const TABELLENMATRIX& X) {
    if (widths_.empty()) {
        user_.warn("Tabelle", "Angabe der Spaltenbreiten in Objekt " + surface().name + " fehlt !");
        return false;
    }
    // Surplus widths or surplus matrix columns are ignored: five widths and a matrix of three
    // columns draw three columns.
    columns_ = std::min(static_cast<int>(widths_.size()), X.columns());
    width_ = std::accumulate(widths_.begin(), widths_.begin() + columns_, 0.0F);
    // The height found is stored, so later blocks keep it even if the font changes in between.
    if (EZH <= 0)
        EZH = static_cast<float>(surface().textHeight());
    return true;
}

void clsTABELLE::drawHeader(const TABELLENMATRIX& X) {
    headerHeight_ = blockHeight(X.rows());
    drawFrame(top(), headerHeight_, X.rows());
    for (int row = 0; row < X.rows(); ++row) {
        const float y = top() + ERZ + EZH + row * rowStep();
        float x = left();
        for (int column = 0; column < columns_; ++column) {
            const QString text = cellText(X(column, row));
            float width = widths_[column];
            // A cell grows over each border that is left out in this row and keeps the text of its
            // first column. With widths 20, 30, 25 and `ELGITLEER` {1, 0}, row 0 has cells of 50
            // and 25 mm, row 1 has three cells.
            while (column + 1 < columns_ && entry(ELGITLEER, column) > row)
                width += widths_[++column];
            TEXT(x + width / 2, y - 1.5, text, Align::Middle, Align::Middle);
            x += width;
        }
    }
}

void clsTABELLE::drawBody(const TABELLENMATRIX& X) {
    // Sets `EEZ`, `ELZ` and `bodyHeight_`, which the frame and the rows below need.
    chooseRows(X.rows());
    // Shifted by one gap, the body's two upper lines fall on the header's two lower ones, so the
    // blocks share one double rule.
    drawFrame(top() + headerHeight_ + ruleGap, bodyHeight_);
    drawRows(X, EEZ, ELZ, top() + headerHeight_, true);

    statistics_.assign(columns_, {});
    for (int column = 0; column < columns_; ++column)
        if (entry(ELMW, column))
            statistics_[column] = STATISTIK(X, column);
}

void clsTABELLE::fillInStatistics(TABELLENMATRIX& X) const {
    for (int column = 0; column < columns_; ++column) {
        if (!entry(ELMW, column))
            continue;
        // Filled by `drawBody`. If no body has been drawn yet, a column marked in `ELMW` fails
        // here with `OutOfRange`.
        const Statistics figures = entry(statistics_, column);
        for (int row = 0; row < std::min<int>(X.rows(), figures.size()); ++row)
            X(column, row) = figures[row];
    }
}

void clsTABELLE::drawStatistics(const TABELLENMATRIX& X) {
    statisticsHeight_ = blockHeight(X.rows());
    // Two gaps, because the body's frame is already shifted by one; again the double rules
    // coincide.
    drawFrame(top() + HOEHE() + 2 * ruleGap, statisticsHeight_);
    drawRows(X, 0, X.rows() - 1, top() + HOEHE(), false);
}

void clsTABELLE::drawFrame(float y, float height, std::optional<int> headerRows) {
    const QRectF frame(left(), y, width_, height);
    surface().rectangle(frame);
    surface().rectangle(frame.adjusted(-ruleGap, -ruleGap, ruleGap, ruleGap));

    double x = frame.left();
    for (int border = 0; border + 1 < columns_; ++border) {
        x += widths_[border];
        const ColumnRule rule = entry(ELGIT, border);
        const int leftOut = headerRows ? entry(ELGITLEER, border) : 0;
        const double start = leftOut > 0 ? y + ERZ + leftOut * EZH + 1 : y;
        // The test for `leftOut > 0` is needed: outside the header `headerRows` is empty, and an
        // empty optional compares less than any number, so every rule would be skipped.
        if (rule < ColumnRule::Single || (leftOut > 0 && leftOut >= headerRows))
            continue;
        surface().line({x, start}, {x, frame.bottom()});
        if (rule == ColumnRule::Double)
            surface().line({x + ruleGap, start}, {x + ruleGap, frame.bottom()});
    }
}

void clsTABELLE::drawRows(const TABELLENMATRIX& X, int first, int last, float blockTop, bool withMarkers) {
    for (int row = first; row <= last; ++row) {
        // Counted from `first`, so a scrolled body starts at the top of its block. `y` is the
        // lower edge of the row.
        const float y = blockTop + ERZ + EZH + (row - first) * rowStep();
        float x = left();
        for (int column = 0; column < columns_; ++column) {
            const QString format = entry(ELFORMAT, column);
            // In the statistics block such a column holds figures, which are printed without a
            // format.
            const bool holdsMarkers = format == QLatin1String("SYMBOL");
            if (holdsMarkers && withMarkers)
                SYMBOL(surface(), {x + widths_[column] / 2, y - EZH / 2}, X(column, row));
            else
                drawCell(column, x, y - 1, cellText(X(column, row), holdsMarkers ? QString() : format));
            x += widths_[column];
        }
    }
}

void clsTABELLE::drawCell(int column, float x, float y, const QString& text) {
    const float half = widths_[column] / 2;
    switch (entry(ELA, column)) {
    case CellAlignment::Left:
        return TEXT(x + padding, y, text, Align::Start, Align::Middle);
    case CellAlignment::Centre:
        return TEXT(x + half, y, text, Align::Middle, Align::Middle);
    case CellAlignment::Right:
        return TEXT(x + 2 * half - padding, y, text, Align::End, Align::Middle);
    case CellAlignment::Decimal:
        // The text starts left of the cell's centre by its decimal lead. The unchecked index is in
        // range because `drawRows` has already read this entry through `entry`.
        return TEXT(x + half - decimalLead(surface(), text, ELFORMAT[column], half - padding), y, text, Align::Start,
                    Align::Middle);
    }
}

void clsTABELLE::TEXT(double X, double Y, const QString& text, Align ARX, Align ARY) {
    drawLevelText(user_, surface(), fonts_, tableText, {X, Y}, text, ARX, ARY, &reportedCauses_);
}

} // namespace velmora
