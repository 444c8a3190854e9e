#include "platform/gui/fixed_dialog.h"

namespace velmora {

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

} // namespace velmora
