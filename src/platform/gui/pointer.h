#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace velmora {

/// Gives the mouse pointer a shape in all windows for as long as it lives.
class ScopedPointer {
public:
    explicit ScopedPointer(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
    ~ScopedPointer() { QGuiApplication::restoreOverrideCursor(); }
    ScopedPointer(const ScopedPointer&) = delete;
    ScopedPointer& operator=(const ScopedPointer&) = delete;
};

struct Hourglass : ScopedPointer {
    Hourglass() : ScopedPointer(Qt::WaitCursor) {}
};

} // namespace velmora
