/*
 * Builds dialogs laid out in twips, whose buttons end them by accepting or rejecting. The
 * constructor settles font and size, subclasses then add their controls, and the width is checked
 * against the caption only on showing.
 */
#include "platform/gui/fixed_dialog.h"

#include <QApplication>

namespace velmora {

int widthForCaption(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Each button of a title bar, with its gap, takes about a line and a third.
    constexpr int buttonsBesideCaption = 3;
    // A centred caption needs the buttons' room on both sides, hence the 2. A font height of 15
    // adds 2 * 3 * 15 * 4 / 3 = 120 pixels.
    return metrics.horizontalAdvance(caption) + 2 * buttonsBesideCaption * metrics.height() * 4 / 3;
}

FixedDialog::FixedDialog(QWidget* owner, const QString& name, const QString& caption, QSize size, double points)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(arial(points));
    setFixedSize(pixels(size.width()), pixels(size.height()));
    // Left open, it must not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
}

QPushButton* FixedDialog::addOk(QWidget* parent, Place place) {
    auto* button = add<QPushButton>(parent, "cmdOK", place, "OK");
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QPushButton* FixedDialog::addCancel(QWidget* parent, Place place, const QString& caption) {
    auto* button = add<QPushButton>(parent, "cmdABBRECHEN", place, caption);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

QPushButton* FixedDialog::addClose(Place place, const QString& caption) {
    auto* button = add<QPushButton>(this, "cmdSCHLIESSEN", place, caption);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

void FixedDialog::showEvent(QShowEvent* event) {
    // If the caption needs 300 pixels and the dialog has 240, the controls move right by 30 and
    // the window grows by 60. Shown again with the same caption, nothing is missing, so nothing
    // moves twice.
    if (const int missing = widthForCaption(windowTitle()) - width(); missing > 0) {
        // Nested controls move along with their parents, so shifting them too would move them
        // twice.
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->move(control->pos() + QPoint(missing / 2, 0));
        setFixedWidth(width() + missing);
    }
    QDialog::showEvent(event);
}

} // namespace velmora
