#pragma once

#include "platform/gui/units.h"
#include "platform/locale.h"

#include <QDialog>
#include <QPushButton>

namespace velmora {

/// A dialog with a close box, but no minimise or maximise box.
inline constexpr Qt::WindowFlags closeBoxOnly =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// Adds `cmdOK`, which accepts the dialog and is its default button, and `cmdABBRECHEN`, which rejects it.
inline void addOkAndCancel(QDialog& dialog, Language language, QRect okPlace, QRect cancelPlace) {
    const auto add = [&](const char* name, const Bilingual& caption, QRect place, void (QDialog::*action)()) {
        auto* button = new QPushButton(caption.in(language), &dialog);
        button->setObjectName(name);
        button->setGeometry(place);
        QObject::connect(button, &QPushButton::clicked, &dialog, action);
        return button;
    };
    add("cmdOK", {"OK", "OK"}, okPlace, &QDialog::accept)->setDefault(true);
    add("cmdABBRECHEN", {"Abbrechen", "Cancel"}, cancelPlace, &QDialog::reject);
}

} // namespace velmora
