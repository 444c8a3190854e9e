#pragma once

#include "platform/gui/mark.h"

#include <QLineF>

namespace velmora {

enum class Medium { Screen, Paper };

/// A shape on a surface, with the pen that drew it.
template <typename Kind>
struct Drawn : Kind {
    Pen pen;
};

/// Something to draw on, in millimetres from its top-left corner: a `Picture`, the `Printer` or a `Recorder`.
/// It keeps what is drawn as shapes, not as pixels, so the same drawing comes out at any resolution.
/// A coordinate that is no number or beyond a kilometre throws `Error::Overflow`, and nothing of that shape is drawn.
class Surface {
public:
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface() = default;

    /// What the next shapes and texts are drawn with.
    Pen pen;
    Font font;
    /// Names the surface in messages.
    QString name;

    Medium medium() const { return medium_; }
    QSizeF size() const { return size_; }
    /// Pixels to the millimetre, across and down alike.
    virtual double resolution() const;

    /// Lines that follow each other end to start become one polyline, so dashes run on and long curves stay cheap.
    void line(QPointF from, QPointF to);
    void polyline(std::vector<QPointF> points);
    /// The outline, with the inside in the pen's colour when filled. The corners may come in any order.
    void rectangle(const QRectF& area, Fill fill = Fill::None);
    /// A negative radius throws `Error::InvalidArgument`.
    void circle(QPointF centre, double radius, Fill fill = Fill::None);
    /// Counter-clockwise on the page from `start` to `end`, in radians; through 0 when `end` is the smaller.
    void arc(QPointF centre, double radius, double start, double end);
    /// A single point as wide as the pen.
    void dot(QPointF at);
    /// Text without a background, turned counter-clockwise by `angle` degrees about its top-left corner `at`.
    /// A line break starts a new line below.
    void text(QPointF at, const QString& text, int angle = 0);
    /// Removes the drawing. Pen and font stay.
    void clear();

    /// Of the widest line, in the current font.
    double textWidth(const QString& text) const;
    /// Of all lines, in the current font. The empty text is one line high.
    double textHeight(const QString& text = {}) const;

    /// Everything drawn, in order.
    const Marks& marks() const { return marks_; }
    /// Every straight piece of every polyline, in order.
    std::vector<Drawn<QLineF>> lines() const;
    /// The shapes of one kind, in order: `drawn<shape::Text>()`.
    template <typename Kind>
    std::vector<Drawn<Kind>> drawn() const {
        std::vector<Drawn<Kind>> found;
        for (const Mark& mark : marks_)
            if (const auto* shape = std::get_if<Kind>(&mark.shape))
                found.push_back({*shape, mark.pen});
        return found;
    }
    /// The characters of every piece of text, in order.
    std::vector<QString> texts() const;

protected:
    Surface(Medium medium, QSizeF size) : medium_(medium), size_(size) {}

    void setSize(QSizeF size) { size_ = size; }
    /// Called after every change of the drawing.
    virtual void changed() {}

private:
    void add(Shape shape);

    Medium medium_;
    QSizeF size_;
    Marks marks_;
};

/// A surface that shows nothing. Tests read its drawing, and it can pass for either medium.
class Recorder : public Surface {
public:
    explicit Recorder(QSizeF size = {240, 160}, Medium medium = Medium::Screen) : Surface(medium, size) {}
};

} // namespace velmora
