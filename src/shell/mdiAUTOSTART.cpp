/*
 * Builds the start screen and the progress bar on it. The constructor creates the controls with
 * provisional places, `fillCaptions` then sizes the labels to their texts, and `layOut` positions
 * everything from those sizes, so this order must stay. Callers drive the bar through `setValue`,
 * which also calls the user's `keepAlive`.
 */
#include "shell/mdiAUTOSTART.h"

#include "platform/gui/artwork.h"
#include "platform/gui/controls.h"
#include "platform/maker.h"
#include "shell/clsADRESSE.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr const char* releaseDate = "August 2002";

QWidget* addHeader(QWidget* parent) {
    // Only the height of this rectangle lasts: `layOut` sets a new width and position.
    auto* header = add<QFrame>(parent, "fraKOPF", {150, 0, 11685, 1710});
    header->setFrameShape(QFrame::StyledPanel);
    header->setBackgroundRole(QPalette::Base);
    header->setAutoFillBackground(true);
    return header;
}

} // namespace

ProgressBar::ProgressBar(User& user, QWidget* parent) : QProgressBar(parent), user_(user) {
    setObjectName("pgbBERECHNEN");
    setTextVisible(false);
    QProgressBar::setValue(0);
    // Long commands disable the main window, which is just when the bar must not look greyed out.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    setPalette(colours);
}

void ProgressBar::setValue(float percent) {
    // Qt repaints at once for every new value, which would take longer than the work that the bar reports on.
    setUpdatesEnabled(false);
    // Values outside 0 to 100 are clamped and NaN becomes 0: 49.6 gives 50, 250 gives 100.
    QProgressBar::setValue(percent > 0 ? qRound(std::min(percent, 100.0f)) : 0);
    // Switching updates back on queues a repaint instead of painting at once.
    setUpdatesEnabled(true);
    user_.keepAlive();
}

// `imgWEND_` is created inside `fraKOPF_`, so the header must stay declared before it in the
// class.
mdiAUTOSTART::mdiAUTOSTART(const RunContext& run, QSize innerArea)
    : lblTITEL(addLabel(this, "lblTITEL", arial(33, QFont::Bold))),
      lblUNTERTITEL(addLabel(this, "lblUNTERTITEL", arial(33, QFont::Bold))),
      lblVERSION(addLabel(this, "lblVERSION", arial(18))), pgbBERECHNEN(new ProgressBar(run.user, this)),
      fraKOPF_(addHeader(this)), imgWEND_(addPicture(fraKOPF_, "imgWEND", artwork::logo(), {10110, 150, 1500, 1500})),
      imgDIA_(addPicture(this, "imgDIA", artwork::cover(), {7830, 5640, 3810, 3000})) {
    setObjectName(name);
    imgDIA_->setFrameShape(QFrame::Box);
    fillCaptions(run.SPRACHE);
    layOut(innerArea);
    // An explicit hide keeps the bar out of sight when the screen itself is shown.
    pgbBERECHNEN->hide();
}

void mdiAUTOSTART::fillCaptions(Language language) {
    const clsADRESSE maker(language);
    const ContactLines contact(maker, language);
    const auto lblKOPF = [&](int index, int top, const QFont& font, const QString& text) {
        setCaption(addLabel(fraKOPF_, indexed("lblKOPF", index), font, {120, top}), text);
    };
    lblKOPF(0, 240, arial(12, QFont::Bold), maker.FIRMA1);
    lblKOPF(1, 600, arial(9.75, QFont::Bold), contact.address);
    lblKOPF(2, 930, arial(9.75, QFont::Bold), contact.head);
    lblKOPF(3, 1380, arial(8.25), contact.phone + ", " + contact.email + ", " + contact.web);

    setCaption(lblTITEL, programTitle);
    setCaption(lblUNTERTITEL, "");
    setCaption(lblVERSION, QString("Version ") + releaseDate);
}

void mdiAUTOSTART::layOut(QSize innerArea) {
    const int width = innerArea.width();
    const int height = innerArea.height();
    // Reads the control's current width, so any resizing must come first. A control 300 wide in an
    // area of 1000 starts at 350.
    const auto centred = [&](const QWidget* control) { return (width - control->width()) / 2; };
    constexpr int margin = pixels(1000);
    constexpr int indent = pixels(200);

    fraKOPF_->resize(qRound(0.98 * width), fraKOPF_->height());
    fraKOPF_->move(centred(fraKOPF_), 0);

    // For a header 114 high, the logo starts at 11, is 97 high and ends 5 short of the right edge.
    const int logoTop = qRound(0.1 * fraKOPF_->height());
    imgWEND_->resize(imgWEND_->width(), qRound(0.85 * fraKOPF_->height()));
    imgWEND_->move(fraKOPF_->width() - imgWEND_->width() - logoTop / 2, logoTop);

    // Dividing by 2.75 instead of 2 puts the title above the middle: with height 600 and a label
    // of 50, at 200 rather than 275.
    lblTITEL->move(centred(lblTITEL), qRound((height - lblTITEL->height()) / 2.75));
    lblUNTERTITEL->move(centred(lblUNTERTITEL), lblTITEL->y() + qRound(1.15 * lblUNTERTITEL->height()));

    imgDIA_->move(width - imgDIA_->width() - margin, height - imgDIA_->height() - margin + fontMetrics().height());
    lblVERSION->move(indent, height - margin);

    constexpr int barHeight = pixels(345);
    // Three bar heights up from the version label leaves a gap of two below the bar.
    pgbBERECHNEN->setGeometry(indent, lblVERSION->y() - 3 * barHeight, width / 4, barHeight);
}

} // namespace velmora
