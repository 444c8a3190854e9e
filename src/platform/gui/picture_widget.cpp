/*
 * Places a picture's widget and scroll bars by areas in millimetres, rounded to pixels. A change
 * of the picture drops the cached image, and the next paint renders it anew at the screen's pixel
 * ratio.
 */
#include "platform/gui/picture_widget.h"

#include "platform/failure.h"
#include "platform/gui/units.h"

#include <QPainter>

namespace velmora {
namespace {

QRect inPixels(const QRectF& area) {
    return {(area.topLeft() * pixelsPerMillimetre).toPoint(), (area.size() * pixelsPerMillimetre).toSize()};
}

} // namespace

PictureWidget::PictureWidget(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.name = name;
    picture_.onChange = [this] {
        // Of several changes between two paints only the first asks for a repaint, as the later
        // ones find no image left.
        if (!std::exchange(shown_, {}).isNull())
            update();
    };
    followSize();
}

void PictureWidget::place(const QRectF& area) {
    area_ = area;
    setGeometry(inPixels(area));
    // A new area can round to the same pixels and bring no resize event, so the picture is told
    // here.
    followSize();
}

// Gives back the exact millimetres while the pixels still match them. Otherwise 10 mm, placed at
// 38 pixels, would read back as about 10.05 mm.
QRectF PictureWidget::area() const {
    const QRect placed = inPixels(area_);
    return {pos() == placed.topLeft() ? area_.topLeft() : QPointF(pos()) / pixelsPerMillimetre,
            size() == placed.size() ? area_.size() : QSizeF(size()) / pixelsPerMillimetre};
}

void PictureWidget::resizePixels(QSize size) {
    resize(size);
    followSize();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (shown_.isNull() || shown_.devicePixelRatio() != devicePixelRatio()) {
        shown_ = picture_.image(devicePixelRatio());
        shown_.setDevicePixelRatio(devicePixelRatio());
    }
    QPainter painter(this);
    // Rounding can leave the image a device pixel short of the widget.
    painter.fillRect(rect(), toQColor(picture_.background()));
    painter.drawImage(0, 0, shown_);
}

void PictureWidget::resizeEvent(QResizeEvent*) {
    followSize();
}

void PictureWidget::followSize() {
    picture_.resize(area().size());
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setRange(0, 10000);
    hide();
}

void ScrollBar::place(const QRectF& area) {
    // Checked before anything is stored, so a negative size leaves the old place; zero is
    // accepted.
    if (!area.size().isValid())
        throw Failure(Error::InvalidProperty, objectName());
    area_ = area;
    setGeometry(inPixels(area));
}

} // namespace velmora
