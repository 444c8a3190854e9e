#pragma once

#include "platform/gui/picture.h"

#include <QScrollBar>
#include <QWidget>

namespace velmora {

/// A borderless widget that shows a picture of its own size, sharp at any pixel density. It serves as a page picture,
/// as the page behind such pictures and as a grid header. Mouse and key events pass on to its parent.
class PictureWidget : public QWidget {
public:
    /// `name` becomes the object name and the picture's name.
    explicit PictureWidget(QWidget* parent = nullptr, const QString& name = {});

    Picture& picture() { return picture_; }
    const Picture& picture() const { return picture_; }

    /// Moves and sizes the widget, in mm within its parent. The picture gets exactly this size.
    void place(const QRectF& area);
    /// Where the widget lies in its parent, in mm: exactly as placed, unless it was moved or resized since.
    QRectF area() const;
    /// `resize` in pixels that the picture follows at once, even while the widget is hidden.
    void resizePixels(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followSize();

    Picture picture_;
    QRectF area_;
    /// The picture as last painted; null when it has changed since.
    QImage shown_;
};

/// A scroll bar on a picture, placed in the picture's millimetres. It starts hidden, with the range 0 to 10000.
class ScrollBar : public QScrollBar {
public:
    explicit ScrollBar(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    /// A negative width or height throws `Error::InvalidProperty`.
    void place(const QRectF& area);
    /// As placed, free of the rounding to pixels.
    QRectF area() const { return area_; }
    /// Switched on, whether or not its window is on the screen.
    bool shown() const { return !isHidden(); }

private:
    QRectF area_;
};

} // namespace velmora
