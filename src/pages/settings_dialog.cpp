#include "pages/settings_dialog.h"

#include "platform/gui/font.h"

#include <QPushButton>

namespace velmora {

SettingsDialog::SettingsDialog(QWidget* owner, const QString& name, const QString& caption, QSize size)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(widgetFont({.size = 9}));
    setFixedSize(pixels(size.width()), pixels(size.height()));
    // Left open, it must not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
}

QPushButton* SettingsDialog::addButtons(QPoint place, const QString& cancelCaption) {
    auto* frame = add<QWidget>(this, "fraSCHALTFLAECHEN", {place, QSize(3645, 495)});
    auto* ok = add<QPushButton>(frame, "cmdOK", {90, 30, 1600, 400}, QString("OK"));
    auto* cancel = add<QPushButton>(frame, "cmdABBRECHEN", {1920, 30, 1600, 400}, cancelCaption);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return ok;
}

} // namespace velmora
