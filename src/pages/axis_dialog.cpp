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

namespace velmora {
namespace {

constexpr int frameWidth = 3675;
constexpr int rowHeight = 345;
/// Where the frame of the axes ends.
constexpr int belowAxes = 3270;

void fill(QComboBox& list, std::span<const int> entries) {
    for (const int entry : entries)
        list.addItem(numberText(static_cast<double>(entry)), entry);
    list.setCurrentIndex(-1);
}

float chosen(const QComboBox& list, float withoutSelection) {
    return list.currentIndex() < 0 ? withoutSelection : list.currentData().toFloat();
}

} // namespace

AxisDialog::AxisDialog(RunContext& run, Page& page, const AxisDialogPlan& plan)
    : SettingsDialog(&page, QString("frmKONTEXT%1").arg(plan.picture), plan.caption, {3840, plan.height}), run_(run),
      page_(page), plan_(plan), G0_(run, "G0"), A1_(run, "A1") {
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    G0_.ESPIDW = A1_.ESPIDW = page.record();

    auto* frame = add<QGroupBox>(this, "fraREITER", {60, 60, frameWidth, 3165});
    addAxis(frame, x_, 'x', 675, plan.x);
    addAxis(frame, z_, 'z', 1935, plan.z);
    z_.minimum->setDisabled(plan.sharedDepth);
    z_.range->setDisabled(plan.sharedDepth);
    addSwitches();
    addButtons({90, belowAxes + plan.switchFrameHeight + 60}, "Abbrechen");

    const QRect screen = page.screen()->geometry();
    move(screen.topLeft() + QPointF(plan.corner.x() * screen.width(), plan.corner.y() * screen.height()).toPoint());
    Guard(run.user, "Datenfehler", prefix::error).step([&] { read(); });
}

void AxisDialog::addAxis(QWidget* frame, Axis& axis, QChar letter, int top, const AxisCandidates& candidates) {
    auto* title = add<QLabel>(frame, "lbl" + axis.column + "ACHSE", {360, top - 330, 1200, rowHeight},
                              letter + QString("-Achse"));
    title->setFont(arial(9, QFont::Bold));

    const auto addList = [&](const QString& role, const QString& caption, int y, std::span<const int> entries) {
        auto* label = add<QLabel>(frame, "lbl" + axis.column + role, {750, y, 795, rowHeight}, caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* list = add<QComboBox>(frame, "cbo" + axis.column + role, {1635, y, 1350, rowHeight});
        fill(*list, entries);
        return list;
    };
    axis.minimum = addList("MIN", letter.toUpper() + QString("min"), top, candidates.minima);
    axis.range = addList("DIFF", QString("Δ") + letter.toUpper(), top + 420, candidates.ranges);
}

void AxisDialog::addSwitches() {
    if (plan_.switches.empty())
        return;
    auto* frame = add<QGroupBox>(this, "fraGIT", {60, belowAxes, frameWidth, plan_.switchFrameHeight});
    for (const DisplaySwitch& each : plan_.switches) {
        const Place place{each.place.x(), each.place.y(), frameWidth - each.place.x(), 270};
        auto* box = add<QCheckBox>(frame, QString("chk") + each.column, place, QString(each.caption));
        box->setChecked(each.preset);
        switches_.emplace_back(each.column, box);
    }
}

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

void AxisDialog::VORWAHL(const Axis& axis) {
    axis.range->setCurrentIndex(axis.range->findText(numberText(axis.storedMaximum - axis.storedMinimum)));
    axis.minimum->setCurrentIndex(axis.minimum->findText(numberText(axis.storedMinimum)));
}

void AxisDialog::store() {
    Transaction transaction(run_.cnnX);
    const Indexes row{{"IDOBJEKT", plan_.picture}};
    for (const Axis* axis : {&x_, &z_}) {
        const float minimum = chosen(*axis->minimum, 0);
        const float range = chosen(*axis->range, axis->storedMaximum - axis->storedMinimum);
        // A scale of 0 is derived from the window at the next drawing.
        G0_.DVTS("M" + axis->column, 0, row);
        G0_.DVTS(axis->column + "MIN", minimum, row);
        G0_.DVTS(axis->column + "MAX", minimum + range, row);
    }
    for (const auto& [column, box] : switches_)
        A1_.DFTC(column, *box);
    transaction.commit();
}

void AxisDialog::accept() {
    const Hourglass hourglass;
    Guard(run_.user, "Datenfehler", prefix::error).step([&] { store(); });
    for (const int member : plan_.redraws)
        page_.BILD(member);
    QDialog::accept();
}

/// Enter and Esc press neither button.
void AxisDialog::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

} // namespace velmora
