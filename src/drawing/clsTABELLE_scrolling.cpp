// Which rows of a table's body are in view.

#include "drawing/clsTABELLE.h"

#include "platform/numbers.h"

namespace velmora {

void clsTABELLE::chooseRows(int rows) {
    EEZ = 0;
    ELZ = rows - 1;
    if (EYBALKEN && surface().medium() == Medium::Paper) {
        // Paper prints what the screen shows: the bar begins just below the header and ends at the bottom margin.
        if (const QRectF bar = EYBALKEN->area(); EYBALKEN->shown())
            scrollTo(rows, rowsThatFit(rows, static_cast<float>(bar.top() - ruleGap) + ERZ + EZH,
                                       static_cast<float>(bar.bottom())));
    } else if (EYBALKEN) {
        const auto pictureHeight = static_cast<float>(surface().size().height());
        const bool atTop = EYBALKEN->value() == 0;
        if (atTop && pictureHeight > blockHeight(rows) + headerHeight_ + ERO + ERU) {
            EYBALKEN->hide();
        } else {
            if (atTop)
                showScrollBar();
            scrollTo(rows, rowsThatFit(rows, ERO + headerHeight_ + ERZ + EZH, pictureHeight - ERU));
        }
    }
    bodyHeight_ = blockHeight(ELZ - EEZ + 1);
}

void clsTABELLE::showScrollBar() {
    const double barTop = ERO + headerHeight_ + ruleGap;
    EYBALKEN->place({ERL + width_ + 1.5, barTop, 5, surface().size().height() - barTop - ERU});
    EYBALKEN->setRange(0, 10000);
    EYBALKEN->setPageStep(2000);
    EYBALKEN->setSingleStep(300);
    EYBALKEN->show();
}

void clsTABELLE::scrollTo(int rows, int fitting) {
    const double fraction = roundHalfEven(divide(EYBALKEN->value(), EYBALKEN->maximum() - EYBALKEN->minimum()), 3);
    EEZ = std::max(0, toInt32(fraction * (rows - fitting)));
    ELZ = std::min(EEZ + fitting, rows) - 1;
}

int clsTABELLE::rowsThatFit(int rows, float firstBottom, float limit) const {
    // A row that ends on the limit fits, however the sum was rounded.
    constexpr float tolerance = 1e-3F;
    int fitting = 0;
    while (fitting < rows && firstBottom + fitting * rowStep() <= limit + tolerance)
        ++fitting;
    return fitting;
}

} // namespace velmora
