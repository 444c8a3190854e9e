#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace velmora {

/// A German user's desktop with an empty home folder: an X server and a window manager of its own, operated from
/// outside with xdotool. Whatever does not come about within a generous time throws and so ends the test.
class Desktop {
public:
    Desktop();
    ~Desktop();

    QString home() const { return folder_.filePath("open source/home"); }
    /// What all programs get. A test may change it.
    QProcessEnvironment environment;

    /// Starts a program, which does not outlive the desktop.
    QProcess& start(const QString& program, const QStringList& arguments = {});
    /// Runs a program to its end and returns its output.
    QString run(const QString& program, const QStringList& arguments);

    /// Presses keys, given by their X names with blanks between them: "alt+d n".
    void press(const QString& keys);
    /// Types a text. A tab in it moves to the next control.
    void type(const QString& text);
    /// A click as quick as a machine makes it: the button goes down and up at once.
    void click(QPoint at);

    /// The title of the window that takes the keys.
    QString activeWindow();
    /// The process that shows that window.
    qint64 activeProgram();
    QImage screen() const;

    void await(const QString& what, const std::function<bool()>& condition);
    void awaitWindow(const QString& title);
    /// Waits for a program to end by itself and returns its exit code.
    int awaitEnd(QProcess& program);

private:
    std::unique_ptr<QProcess> launch(const QString& program, const QStringList& arguments) const;

    QTemporaryDir folder_;
    std::vector<std::unique_ptr<QProcess>> programs_;
};

} // namespace velmora
