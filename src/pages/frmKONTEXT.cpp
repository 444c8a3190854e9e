/*
 * Lets the user change a page's colours, header and page number without blocking the program.
 * `showWith()` copies the page's layout into `layout_`; the colour choosers write into that copy
 * at once, while the switches keep their state in the check boxes until `accept()` passes
 * everything to the active page. `focus_` records where the user went, so that `focusMovedTo()`
 * can tell a return from another window from a return from a colour chooser.
 */
#include "pages/frmKONTEXT.h"

#include "pages/document.h"
#include "platform/gui/pointer.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace velmora {

frmKONTEXT::frmKONTEXT(Document& document)
    : SettingsDialog(nullptr, "frmKONTEXT", document.run.text({"Kontextmenü Seite", "context menue of page"}),
                     {3885, 3780}),
      document_(document) {
    const RunContext& run = document.run;
    auto* frame = add<QGroupBox>(this, "fraSKALEN", {120, 75, 3675, 2955}, run.text({"Seitenlayout", "page layout"}));
    // The button keeps a reference to this field, so `layout_` has to be assigned to, as
    // `showWith()` does.
    addColourButton(frame, 0, {"Seitenfarbe", "color of page"}, layout_.FARBEMDI);
    addColourButton(frame, 1, {"Pictureboxfarben", "color of pictureboxes"}, layout_.FARBEPIC);
    chkBOKF_ = add<QCheckBox>(frame, "chkBOKF", {240, 1680, 3315, 375},
                              run.text({"Kopf / Fußzeile darstellen", "draw head and foot line "}));
    chkBOKFS_ = add<QCheckBox>(frame, "chkBOKFS", {240, 2280, 3315, 375},
                               run.text({"Seitennummerierung darstellen", "draw page numbering "}));
    addButtons({120, 3150}, run.text({"Abbrechen", "Cancel"}))->setDefault(true);

    // Only the frame's caption is bold.
    frame->setFont(arial(9.75, QFont::Bold));
    // The controls would otherwise inherit the frame's bold font, so each gets its own.
    for (QWidget* control : frame->findChildren<QWidget*>())
        control->setFont(arial(9));

    // There is no page number without a header.
    chkBOKF_->setChecked(true);
    // Ticking the header ticks the page number too, and clearing it clears and disables the page
    // number. `toggled` comes only with a change, which is why the header starts out ticked,
    // matching the enabled box below it.
    connect(chkBOKF_, &QCheckBox::toggled, chkBOKFS_, &QCheckBox::setChecked);
    connect(chkBOKF_, &QCheckBox::toggled, chkBOKFS_, &QCheckBox::setEnabled);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this](const QWindow* window) { focusMovedTo(window); });

    const QPoint corner = document.workspace.screen()->geometry().topLeft();
    move(corner + QPoint(pixels(20 * twipsPerMillimetre), pixels(35 * twipsPerMillimetre)));
}

void frmKONTEXT::addColourButton(QWidget* frame, int index, const Bilingual& caption, Colour& colour) {
    // The buttons stand 600 twips apart: index 0 at 480, index 1 at 1080.
    auto* button = add<QPushButton>(frame, indexed("cmdFARBEN", index), {360, 480 + 600 * index, 2295, 375},
                                    document_.run.text(caption));
    // Otherwise a focused colour button would take Enter away from the default button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, index, button, &colour] {
        auto* chooser = new QColorDialog(toQColor(colour), this);
        chooser->setObjectName(indexed("cdlFARBEN", index));
        chooser->setWindowTitle(button->text());
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        // `colorSelected` is sent only when the chooser is confirmed, so cancelling leaves the
        // colour as it was.
        connect(chooser, &QColorDialog::colorSelected, this,
                [&colour](const QColor& chosen) { colour = toColour(chosen); });
        connect(chooser, &QDialog::finished, this, &QWidget::activateWindow);
        // Set before the chooser shows, because the change of focus that follows must already find
        // this state.
        focus_ = Focus::InChooser;
        chooser->setModal(true);
        chooser->show();
    });
}

void frmKONTEXT::showWith(const PageLayout& layout) {
    layout_ = layout;
    resetSwitches();
    // Set before showing, so that the focus the dialog now receives does not count as a return.
    focus_ = Focus::Here;
    show();
    raise();
    activateWindow();
}

// The order matters. With a header but no page number, the first line may tick both boxes through
// the connection, and the second then clears the page number again.
void frmKONTEXT::resetSwitches() {
    chkBOKF_->setChecked(layout_.HBOKF);
    chkBOKFS_->setChecked(layout_.HBOKFS);
}

/// Whoever comes back from another window of the program finds the switches as the page has them. The way through a
/// colour chooser does not count, even where the window manager leads it past the main window.
void frmKONTEXT::focusMovedTo(const QWindow* window) {
    // Null means that the focus left the program altogether, which changes nothing here.
    if (!window || isHidden())
        return;
    if (window == windowHandle()) {
        // Back from `Elsewhere` the switches are reset, back from `InChooser` they stay. Colours
        // chosen so far are kept either way.
        if (std::exchange(focus_, Focus::Here) == Focus::Elsewhere)
            resetSwitches();
    } else if (focus_ == Focus::Here) {
        // From `InChooser` there is no change, so other windows passed on the way back do not
        // count.
        focus_ = Focus::Elsewhere;
    }
}

// The page is looked up now, so it may be another one than `showWith()` was given.
void frmKONTEXT::accept() {
    if (Page* page = document_.activePage()) {
        const Hourglass hourglass;
        page->KONTEXT(chkBOKF_->isChecked(), chkBOKFS_->isChecked(), layout_.FARBEMDI, layout_.FARBEPIC);
    }
    QDialog::accept();
}

} // namespace velmora
