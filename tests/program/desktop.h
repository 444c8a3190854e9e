#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace velmora {

/// How often input may be sent that knocks at the program until it answers: input that only opens a box, which the
/// same input leaves alone, such as the box that tells that a command has ended. A running command ignores input.
inline constexpr int asOftenAsItTakes = 1'000;

/// What a key or a click is to bring about, named for the message when it does not come.
struct Effect {
    QString what;
    std::function<bool()> holds;
    /// How often the input may be sent in all. Only a test that asks for more sends it again, and says so in its
    /// output.
    int sends = 1;
};

/// A German user's desktop with an empty home folder: an X server and a window manager of its own, operated from
/// outside with xdotool. Whatever does not come about within a generous time throws and so ends the test.
///
/// Input goes to the window that has the focus, and only once that window is on the screen. The driver then waits for
/// the effect that the input is to have; without one, until the program has taken the input. Input is sent once: when
/// its effect does not come, the test fails with a message that names the input, its window, and whether the program
/// took it. Only an effect that allows more sends has its input sent again, while its window keeps the focus and the
/// effect does not come; each time is written to the test's output. Input whose effect is there already is not sent at
/// all.
class Desktop {
public:
    Desktop();
    ~Desktop();

    QString home() const { return folder_.filePath("open source/home"); }
    /// What all programs get. A test may change it.
    QProcessEnvironment environment;
    /// How long anything may take to come about, in milliseconds.
    int patience = 90'000;

    /// Starts a program, which does not outlive the desktop.
    QProcess& start(const QString& program, const QStringList& arguments = {});
    /// Runs a program to its end and returns its output.
    QString run(const QString& program, const QStringList& arguments);

    /// Presses keys, given by their X names with blanks between them: "alt+d n".
    void press(const QString& keys, const Effect& effect = {});
    /// Types a text. A tab in it moves to the next control.
    void type(const QString& text, const Effect& effect = {});
    /// A click as quick as a machine makes it: the button goes down and up at once.
    void click(QPoint at, const Effect& effect = {});

    /// The effect that a window of that title has the focus.
    Effect showing(const QString& title);
    /// The effect that the window that has the focus now, or the window of that X id, loses the focus: it closes, or
    /// another one comes before it.
    Effect leaving();
    Effect leaving(const QString& window);
    /// The effect that the program ends.
    static Effect ending(QProcess& program);
    /// The effect that one of the two comes.
    static Effect either(const Effect& one, const Effect& other);

    /// The title of the window that takes the keys.
    QString activeWindow();
    /// The title of a window, by its X id.
    QString titleOf(const QString& window);
    /// The process that shows that window.
    qint64 activeProgram();
    /// The X id of the window that takes the keys: the one that the window manager has made active, that has the focus
    /// and is on the screen. Empty while there is none.
    QString focusedWindow();
    QImage screen() const;

    void await(const QString& what, const std::function<bool()>& condition);
    void awaitWindow(const QString& title);
    /// Waits for a program to end by itself and returns its exit code.
    int awaitEnd(QProcess& program);

private:
    std::unique_ptr<QProcess> launch(const QString& program, const QStringList& arguments) const;
    /// Sends input by xdotool to the window that has the focus, and waits for its effect. The input is named so in
    /// messages.
    void send(const QStringList& input, const QString& keys, const Effect& effect);
    /// When the program last took a key or a click in that window, in the X server's time; -1 before any.
    qint64 inputTime(const QString& window);
    /// Throws, with a picture of the screen.
    [[noreturn]] void giveUp(const QString& failure) const;

    QTemporaryDir folder_;
    /// The last input sent, and the window it went to, for the message of a wait in vain.
    QString lastInput_;
    std::vector<std::unique_ptr<QProcess>> programs_;
};

} // namespace velmora
