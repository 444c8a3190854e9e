#pragma once

#include "platform/gui/windows.h"

#include <QLabel>

namespace velmora {

/// A label for a line of plain text, with its top left corner at `place`.
QLabel* addLabel(QWidget* parent, const QString& name, const QFont& font, QPoint place = {});
/// Sets the text and sizes the label to it.
void setCaption(QLabel* label, const QString& text);

/// A picture stretched to `place`.
QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture, const QRect& place);

} // namespace velmora
