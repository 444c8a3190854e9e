/*
 * Builds labels, pictures and dividers on `add`, which makes a control and hands it to `put`. The
 * parent given there owns the control and deletes it, so callers keep the returned pointers for
 * access only.
 */
#include "platform/gui/controls.h"

#include "platform/gui/font.h"

namespace velmora {

void put(QWidget& control, QWidget& parent, const QString& name, Place place) {
    control.setParent(&parent);
    control.setObjectName(name);
    // Comes after `setParent`, which moves the control to the parent's top left corner.
    control.setGeometry(place.rect());
}

QString indexed(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

QFont arial(double points, QFont::Weight weight) {
    // Only bold or heavier counts as bold; a weight between, such as `DemiBold`, comes out
    // regular.
    return widgetFont({.size = points, .bold = weight >= QFont::Bold});
}

QLabel* addLabel(QWidget* parent, const QString& name, const QFont& font, Place place) {
    auto* label = add<QLabel>(parent, name, place);
    // Text that looks like markup is shown as it stands.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture, Place place) {
    auto* label = add<QLabel>(parent, name, place);
    label->setPixmap(picture);
    label->setScaledContents(true);
    return label;
}

void addDivider(QWidget* parent, const QString& name, int left, int top, int width) {
    constexpr int thickness = 30;
    add<QFrame>(parent, name, {left, top, width, thickness})->setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

} // namespace velmora
