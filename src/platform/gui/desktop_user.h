#pragma once

#include "platform/user.h"

#include <QElapsedTimer>

namespace velmora {

/// The real person: modal boxes over the active window, and real waits.
class DesktopUser : public User {
public:
    Answer ask(const Box& box) override;
    QString input(const QString& title, const QString& prompt, const QString& preset) override;
    void wait(std::chrono::milliseconds time) override;
    void repaint() override;
    void keepAlive() override;

private:
    QElapsedTimer sinceRepaint_;
};

} // namespace velmora
