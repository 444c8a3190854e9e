#pragma once

#include <QObject>

#include <functional>

namespace velmora {

/// Tells the program that the system ends it: logout, shut-down, SIGTERM, SIGHUP or SIGINT.
/// There is at most one of these in a process.
class Shutdown : public QObject {
public:
    /// `lastSteps` runs from the event loop, also from that of an open box. The process ends right after it.
    explicit Shutdown(std::function<void()> lastSteps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[noreturn]] void end();

    std::function<void()> lastSteps_;
};

} // namespace velmora
