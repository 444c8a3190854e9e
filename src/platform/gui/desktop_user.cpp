/*
 * Puts questions, input and waiting to the user through Qt. `ask` and `input` build a dialog on
 * the stack and run it through `execute`, which blocks until it is closed, so the answer is read
 * before the dialog goes. `ask` translates the program's icons, buttons and answers to Qt's and
 * back. `repaint` and `keepAlive` share the timer `sinceRepaint_`, which limits how often a long
 * command redraws the windows.
 */
#include "platform/gui/desktop_user.h"

#include "platform/gui/beep.h"
#include "platform/gui/fixed_dialog.h"
#include "platform/gui/pointer.h"
#include "platform/gui/windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QThread>

namespace velmora {
namespace {

// Limits `keepAlive` to about 25 repaints a second.
constexpr qint64 repaintIntervalMilliseconds = 40;
constexpr int inputBoxWidth = 480;

// The enumerator's value is the index, so the array must keep the order of `Icon`. The tables in
// the next two functions depend on their enums in the same way.
QMessageBox::Icon iconOf(Icon icon) {
    constexpr QMessageBox::Icon icons[]{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                                        QMessageBox::Warning, QMessageBox::Critical};
    return icons[static_cast<int>(icon)];
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons) {
    using enum QMessageBox::StandardButton;
    constexpr QMessageBox::StandardButtons sets[]{Ok, Ok | Cancel, Yes | No, Yes | No | Cancel};
    return sets[static_cast<int>(buttons)];
}

QMessageBox::StandardButton buttonOf(Answer answer) {
    using enum QMessageBox::StandardButton;
    constexpr QMessageBox::StandardButton buttons[]{Ok, Cancel, Yes, No};
    return buttons[static_cast<int>(answer)];
}

Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

/// Box titles are often a menu item's caption. A title bar underlines nothing, so its mnemonic marks go, and "&&"
/// stands for one "&".
QString titleOf(const QString& caption) {
    QString title;
    bool afterMark = false;
    for (const QChar character : caption) {
        // The second "&" of a pair finds `afterMark` set, clears it and is kept. "&Save && Quit"
        // becomes "Save & Quit".
        afterMark = character == '&' && !afterMark;
        if (!afterMark)
            title += character;
    }
    return title;
}

/// A question with Yes and No takes no other answer. Qt would take Esc and the close box for No, and No can mean
/// "discard my work".
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override {
        const bool escape =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
        // A box with a Cancel button is left to Qt, which takes Esc for Cancel. Once a button has
        // been clicked, a Close event passes, or the answered box could not go away.
        if ((escape || event->type() == QEvent::Close) && button(No) && !button(Cancel) && !clickedButton()) {
            event->ignore();
            return true;
        }
        return QMessageBox::event(event);
    }
};

/// A dialog inherits its parent's disabled state, and long commands disable the main window.
int execute(QDialog& dialog) {
    const ScopedPointer arrow(Qt::ArrowCursor);
    QWidget* owner =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    // The flags are passed along because `setParent` without them would turn the dialog into a
    // plain child inside its owner. With a disabled owner, or none, the dialog stays without a
    // parent.
    if (owner && owner->isEnabled())
        dialog.setParent(owner, dialog.windowFlags());
    const int result = dialog.exec();
    dialog.setParent(nullptr);
    return result;
}

} // namespace

Answer DesktopUser::ask(const Box& box) {
    MessageBox dialog(iconOf(box.icon), titleOf(box.title), box.text, buttonsOf(box.buttons));
    dialog.setTextFormat(Qt::PlainText);
    // A box is as wide as its text, and a window manager cuts a longer title.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addItem(new QSpacerItem(widthForCaption(dialog.windowTitle()), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    // Without a preferred answer, Enter means OK where the box has that button, and Yes otherwise.
    dialog.setDefaultButton(box.preferred                    ? buttonOf(*box.preferred)
                            : dialog.button(QMessageBox::Ok) ? QMessageBox::Ok
                                                             : QMessageBox::Yes);
    if (box.help) {
        QPushButton* help = dialog.addButton(QMessageBox::Help);
        // Cuts the connections through which Qt would close the box, so a click on Help runs
        // `box.help` and the question stays open. This must precede the new connection, which it
        // would cut as well.
        help->disconnect();
        QObject::connect(help, &QPushButton::clicked, &dialog, box.help);
    }
    if (box.icon == Icon::Warning || box.icon == Icon::Critical)
        warningBeep();
    return answerOf(execute(dialog));
}

QString DesktopUser::input(const QString& title, const QString& prompt, const QString& preset) {
    QInputDialog dialog;
    dialog.setWindowTitle(titleOf(title));
    // Escapes any markup in the prompt but turns it into rich text, whose normal white space lets
    // long lines wrap.
    dialog.setLabelText(Qt::convertFromPlainText(prompt, Qt::WhiteSpaceNormal));
    dialog.setTextValue(preset);
    dialog.findChild<QLabel*>()->setWordWrap(true);
    dialog.findChild<QLabel*>()->setMinimumWidth(inputBoxWidth);
    // Cancel gives a null string, whatever the preset was.
    return execute(dialog) == QDialog::Accepted ? dialog.textValue() : QString();
}

void DesktopUser::wait(std::chrono::milliseconds time) {
    // Blocks the thread, so no events are handled in the meantime.
    QThread::msleep(time.count());
}

void DesktopUser::repaint() {
    repaintWindows();
    // Started after the painting, so the time that a slow repaint takes does not count towards the
    // interval.
    sinceRepaint_.start();
}

void DesktopUser::keepAlive() {
    // The timer is invalid until the first repaint, so the first call paints at once.
    if (!sinceRepaint_.isValid() || sinceRepaint_.hasExpired(repaintIntervalMilliseconds))
        repaint();
}

} // namespace velmora
