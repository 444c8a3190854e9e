/*
 * Builds and runs the modal dialog that sets the window of a diagram's two axes and its display
 * switches. The constructor makes the controls from the plan and ends with `read()`, which fills
 * them from the tables `G0` and `A1`. `accept()` writes the choices back through `store()` and
 * then has the page draw the plan's members. A window is stored as minimum and maximum but offered
 * as minimum and range, so `VORWAHL` subtracts and `store()` adds.
 */
#include "pages/axis_dialog.h"

#include "pages/page.h"
#include "platform/gui/pointer.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace velmora {

/// Where the controls of an axis lie in the frame [twips]: its title, the label and list of the minimum, and the
/// two labels "Δ" and the letter before the list of the range.
struct AxisPlaces {
    QPoint title, minimumLabel, minimum, delta, letter, range;
};

namespace {

// With its left edge at 60 the frame ends at 3735, inside the dialog's width of 3840.
constexpr int frameWidth = 3675;
constexpr int listWidth = 1005;
constexpr int listHeight = 315;
/// Where the frame of the axes ends.
constexpr int belowAxes = 3270;

constexpr AxisPlaces xPlaces{{360, 390}, {1110, 750}, {1635, 675}, {1260, 1140}, {1380, 1155}, {1635, 1095}};
constexpr AxisPlaces zPlaces{{300, 1635}, {1110, 1995}, {1635, 1935}, {1290, 2400}, {1410, 2400}, {1635, 2355}};

// Each entry carries its number twice: as text, by which `VORWAHL` finds it, and as data, which
// `chosen()` reads without parsing the text.
void fill(QComboBox& list, std::span<const int> entries) {
    for (const int entry : entries)
        list.addItem(numberText(static_cast<double>(entry)), entry);
    // `QComboBox` selects the first entry by itself when it is added to an empty list. Undone
    // here, so that a list shows nothing until a stored value matches.
    list.setCurrentIndex(-1);
}

float chosen(const QComboBox& list, float withoutSelection) {
    return list.currentIndex() < 0 ? withoutSelection : list.currentData().toFloat();
}

} // namespace

// The plan is kept by reference and must outlive the dialog. The page is the parent, and as the
// dialog deletes itself on closing, it has to be created with `new`.
AxisDialog::AxisDialog(RunContext& run, Page& page, const AxisDialogPlan& plan)
    : SettingsDialog(&page, QString("frmKONTEXT%1").arg(plan.picture), plan.caption, {3840, plan.height}), run_(run),
      page_(page), plan_(plan), G0_(run, "G0"), A1_(run, "A1") {
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    // Both tables need the page's record before `read()` at the end uses them.
    G0_.ESPIDW = A1_.ESPIDW = page.record();

    auto* frame = add<QGroupBox>(this, "fraREITER", {60, 60, frameWidth, 3165});
    addAxis(frame, x_, 'x', xPlaces, plan.x);
    addAxis(frame, z_, 'z', zPlaces, plan.z);
    // All four lists are as wide as the longest entry needs.
    const std::array lists{x_.minimum, x_.range, z_.minimum, z_.range};
    // Starts from the widths the lists already have, so they can grow here but not shrink.
    int width = 0;
    for (const QComboBox* list : lists)
        width = std::max({width, list->width(), list->sizeHint().width()});
    for (QComboBox* list : lists)
        list->resize(width, list->height());
    // Disabled lists still get their preselection and are still written by `store()`.
    z_.minimum->setDisabled(plan.sharedDepth);
    z_.range->setDisabled(plan.sharedDepth);
    addSwitches();
    addButtons(plan.buttons, "Abbrechen");

    const QRect screen = page.screen()->geometry();
    // The fractions count from the corner of the page's own screen: 0.6/0.1 on a screen of 1920 x
    // 1080 pixels puts the dialog 1152 to the right and 108 down.
    move(screen.topLeft() + QPointF(plan.corner.x() * screen.width(), plan.corner.y() * screen.height()).toPoint());
    // Comes last because it selects entries in the lists and sets the boxes made above.
    Guard(run.user, "Datenfehler", prefix::error).step([&] { read(); });
}

// The letter is for the user, `axis.column` for object names and table columns, and they differ
// for the z axis: its list is called `cboYMIN` while its label reads "Zmin".
void AxisDialog::addAxis(QWidget* frame, Axis& axis, QChar letter, const AxisPlaces& places,
                         const AxisCandidates& candidates) {
    const auto addText = [&](const QString& name, QPoint place, const QString& text, const QFont& font) {
        setCaption(addLabel(frame, name, font, {place.x(), place.y()}), text);
    };
    const auto addList = [&](const QString& name, QPoint place, std::span<const int> entries) {
        auto* list = add<QComboBox>(frame, name, {place.x(), place.y(), listWidth, listHeight});
        fill(*list, entries);
        return list;
    };
    const QString upper = letter.toUpper();
    addText("lbl" + axis.column + "ACHSE", places.title, letter + QString("-Achse"), arial(9, QFont::Bold));
    addText("lbl" + axis.column + "MIN", places.minimumLabel, upper + "min", font());
    axis.minimum = addList("cbo" + axis.column + "MIN", places.minimum, candidates.minima);
    addText("lblDE" + axis.column, places.delta, "Δ", font());
    addText("lbl" + axis.column + "DIFF", places.letter, upper, font());
    axis.range = addList("cbo" + axis.column + "DIFF", places.range, candidates.ranges);
}

void AxisDialog::addSwitches() {
    if (plan_.switches.empty())
        return;
    auto* frame = add<QGroupBox>(this, "fraGIT", {60, belowAxes, frameWidth, plan_.switchFrameHeight});
    for (const DisplaySwitch& each : plan_.switches) {
        // The box reaches to the right edge of the frame: one placed at 270 is 3675 - 270 = 3405
        // wide.
        const Place place{each.place.x(), each.place.y(), frameWidth - each.place.x(), 270};
        auto* box = add<QCheckBox>(frame, QString("chk") + each.column, place, QString(each.caption));
        box->setChecked(each.preset);
        // Remembered with its column, so that `read()` and `store()` go through the same pairs.
        switches_.emplace_back(each.column, box);
    }
}

// The window is looked up by the plan's picture number, the switches by their column alone. Both
// ends of a window must be there before `VORWAHL` takes their difference.
void AxisDialog::read() {
    const Indexes row{{"IDOBJEKT", plan_.picture}};
    for (Axis* axis : {&x_, &z_}) {
        G0_.DTVS(axis->column + "MIN", axis->storedMinimum, row);
        G0_.DTVS(axis->column + "MAX", axis->storedMaximum, row);
        VORWAHL(*axis);
    }
    for (const auto& [column, box] : switches_)
        A1_.DTFC(column, *box);
}

// A stored window from -10 to 20 selects the range 30 and the minimum -10. `findText` returns -1
// when no entry has that text, and the list is then left without a selection.
void AxisDialog::VORWAHL(const Axis& axis) {
    axis.range->setCurrentIndex(axis.range->findText(numberText(axis.storedMaximum - axis.storedMinimum)));
    axis.minimum->setCurrentIndex(axis.minimum->findText(numberText(axis.storedMinimum)));
}

// Writes both axes and the switches in one transaction, committed after the last value, so that a
// window's minimum, maximum and scale change together.
void AxisDialog::store() {
    Transaction transaction(run_.cnnX);
    const Indexes row{{"IDOBJEKT", plan_.picture}};
    for (const Axis* axis : {&x_, &z_}) {
        const float minimum = chosen(*axis->minimum, 0);
        // Without a selection the stored range stays: for a window from 0 to 37 that is 37, though
        // no list offers it.
        const float range = chosen(*axis->range, axis->storedMaximum - axis->storedMinimum);
        // A scale of 0 is derived from the window at the next drawing.
        G0_.DVTS("M" + axis->column, 0, row);
        G0_.DVTS(axis->column + "MIN", minimum, row);
        // The maximum follows from the two lists: minimum 10 and range 30 are stored as 10 and 40.
        G0_.DVTS(axis->column + "MAX", minimum + range, row);
    }
    for (const auto& [column, box] : switches_)
        A1_.DFTC(column, *box);
    transaction.commit();
}

// Stores before it draws, because the drawing works with the stored window and derives the scale
// that `store()` set to 0.
void AxisDialog::accept() {
    const Hourglass hourglass;
    Guard(run_.user, "Datenfehler", prefix::error).step([&] { store(); });
    for (const int member : plan_.redraws)
        page_.BILD(member);
    // Stays last, since it closes the dialog, which then deletes itself.
    QDialog::accept();
}

/// Enter and Esc press neither button.
void AxisDialog::keyPressEvent(QKeyEvent* event) {
    // `QDialog`'s own handler is not called: it would click the default button on Enter and reject
    // the dialog on Esc.
    event->accept();
}

} // namespace velmora
