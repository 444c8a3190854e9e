// Fonts, the header picture and the tooltips.

#include "grid/clsFLX.h"

#include "drawing/marked_text.h"
#include "platform/gui/picture_widget.h"
#include "platform/gui/units.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace velmora {
namespace {

void takeLook(QWidget* overlay, const GridControl& grid) {
    if (!overlay)
        return;
    QPalette colours = overlay->palette();
    colours.setColor(QPalette::Text, grid.textColour());
    overlay->setPalette(colours);
    overlay->setFont(grid.font());
}

/// A column in view, with its edges in twips from the grid's first column.
struct ShownColumn {
    int number;
    double left;
    double right;
};

/// The edges are those of whole pixels, as the grid draws them.
std::vector<ShownColumn> shownColumns(const GridControl& grid) {
    std::vector<ShownColumn> shown;
    for (int column = 0; column < grid.columns(); ++column) {
        const double left = shown.empty() ? 0 : shown.back().right;
        if (grid.isColumnVisible(column))
            shown.push_back({column, left, left + pixels(grid.columnTwips(column)) * twipsPerPixel});
    }
    return shown;
}

/// As wide as the columns in view, or as the grid leaves room for.
int headerWidth(const GridControl& grid, const std::vector<ShownColumn>& shown) {
    const int columns = shown.empty() ? 0 : pixels(shown.back().right);
    const double spared = grid.hasVerticalScrollBar() ? 5.5 : 1;
    return std::clamp(grid.width() - pixels(spared * twipsPerMillimetre), 0, columns);
}

} // namespace

void clsFLX::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                                  bool KURSIV, std::int32_t FARBE) {
    constexpr int defaultPoints = 11;
    guardOf("Schrifteinstellungen", prefix::errorTight).step([&] {
        const Font font = chosenFont(SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV, defaultPoints);
        grid().setFont(widgetFont(font));
        grid().setTextColour(toQColor(std::max(FARBE, colour::black)));
        grid().setHeaderHeight(grid().dataRowHeight() * (ELST2.empty() ? 1 : 2));
        takeLook(editBox_, grid());
        takeLook(comboBox_, grid());
        fonts_ = FontSet(font);
    });
}

void clsFLX::BESCHRIFTEN() {
    if (!picture_ || headers_.empty())
        return;
    const std::vector<ShownColumn> shown = shownColumns(grid());
    // The picture lies deeper inside the grid than the header does, and must leave the header's lower rule in view.
    const int inset = picture_->y() - grid().y() - grid().frameWidth();
    const int height = grid().headerHeight();
    picture_->resizePixels({headerWidth(grid(), shown), height - inset - 1});
    picture_->picture().clear();
    picture_->picture().font = fonts_.plain;
    for (const ShownColumn& column : shown) {
        const auto middle = static_cast<float>((column.left + column.right) / 2);
        TEXT(middle, 0, headers_.at(column.number));
        if (!ELST2.empty())
            TEXT(middle, static_cast<float>(height * twipsPerPixel / 2), ELST2.at(column.number));
    }
    ELA(alignments_);
}

void clsFLX::TEXT(float X, float Y, const QString& text) {
    drawLevelText(run_.user, picture_->picture(), fonts_, gridText, QPointF(X, Y) / twipsPerMillimetre, text,
                  Align::Middle);
}

void clsFLX::TOOLTIP(float X, float /*Y*/) {
    guardOf("ToolTip").step([&] {
        const std::vector<ShownColumn> shown = shownColumns(grid());
        const auto hit = std::find_if(shown.begin(), shown.end(), [X](const auto& column) { return column.right > X; });
        const QString tip = hit == shown.end() ? QString() : ELSTTT.at(hit->number);
        grid().setToolTip(tip);
        if (picture_)
            picture_->setToolTip(tip);
    });
}

} // namespace velmora
