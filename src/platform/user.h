#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace velmora {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

/// A message box.
struct Box {
    QString title;
    QString text;
    Icon icon = Icon::Warning;
    Buttons buttons = Buttons::Ok;
    /// When set, the box has a Help button that calls this and leaves the box open.
    std::function<void()> help;
    /// The answer that Enter gives, where not OK or Yes.
    std::optional<Answer> preferred;
};

/// The person at the screen. Every box and every wait goes through here, so tests script them and never sleep.
class User {
public:
    virtual ~User() = default;

    virtual Answer ask(const Box& box) = 0;
    /// An input box. Cancel gives the empty text.
    virtual QString input(const QString& title, const QString& prompt, const QString& preset) = 0;
    /// Blocks, so that what is on the screen can be seen.
    virtual void wait(std::chrono::milliseconds time) = 0;
    /// Lets the windows repaint now. Keys and clicks stay queued, so no second command can start.
    virtual void repaint() = 0;
    /// As `repaint`, but only when the last one is a while ago. Cheap enough to call for every row.
    virtual void keepAlive() = 0;

    /// A warning with an OK button.
    void warn(const QString& title, const QString& text) { ask({.title = title, .text = text}); }
};

} // namespace velmora
