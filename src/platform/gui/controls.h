#pragma once

// Puts controls at fixed places in a window.

#include "platform/gui/units.h"

#include <QLabel>

namespace velmora {

/// In twips, relative to the parent.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect rect() const { return pixels(left, top, width, height); }
};

/// Names the control and moves it into `parent`. The order of these calls is the tab order.
void put(QWidget& control, QWidget& parent, const QString& name, Place place);

/// Makes a control from `arguments` and puts it into `parent`.
template <typename Control, typename... Arguments>
Control* add(QWidget* parent, const QString& name, Place place, const Arguments&... arguments) {
    auto* control = new Control(arguments...);
    put(*control, *parent, name, place);
    return control;
}

/// The name of one of several numbered controls, such as "cmdH(3)".
QString indexed(const char* name, int index);

/// Arial at a size in points, as large on every screen as the window it is laid out in.
QFont arial(double points, QFont::Weight weight = QFont::Normal);

/// A label for a line of plain text.
QLabel* addLabel(QWidget* parent, const QString& name, const QFont& font, Place place = {});
/// Sets the text and sizes the label to it.
void setCaption(QLabel* label, const QString& text);

/// A picture stretched to `place`.
QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture, Place place);

/// A horizontal line that starts at `left`, `top`.
void addDivider(QWidget* parent, const QString& name, int left, int top, int width);

} // namespace velmora
