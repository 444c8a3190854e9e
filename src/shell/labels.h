#pragma once

#include <QLabel>

namespace velmora {

/// Arial at a size in points, as large on every screen as the window it is laid out in.
QFont arial(double points, QFont::Weight weight = QFont::Normal);

/// A label for a line of plain text, with its top left corner at `place`.
QLabel* addLabel(QWidget* parent, const QString& name, const QFont& font, QPoint place = {});
/// Sets the text and sizes the label to it.
void setCaption(QLabel* label, const QString& text);

/// A picture stretched to `place`.
QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture, const QRect& place);

} // namespace velmora
