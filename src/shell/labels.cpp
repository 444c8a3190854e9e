/*
 * Makes text and picture labels as children of the given parent, which deletes them with itself.
 */
#include "shell/labels.h"

namespace velmora {

QLabel* addLabel(QWidget* parent, const QString& name, const QFont& font, QPoint place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // With plain text, a caption that looks like HTML is shown as typed instead of being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(place);
    return label;
}

void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setScaledContents(true);
    label->setGeometry(place);
    return label;
}

} // namespace velmora
