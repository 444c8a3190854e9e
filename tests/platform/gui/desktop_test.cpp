// Real boxes, and the logout.

#include "platform/gui/application.h"
#include "platform/gui/desktop_user.h"
#include "platform/gui/fixed_dialog.h"
#include "platform/gui/shutdown.h"
#include "support/testing.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace velmora {
namespace {

// `ask` blocks until the box closes, so the operation is queued first and runs inside the box's
// own event loop. `operate` has to close the box, or `ask` doesn't return.
Answer askAndOperate(const Box& box, const std::function<void(QMessageBox&)>& operate) {
    QTimer::singleShot(0, [&] { operate(*qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); });
    return DesktopUser().ask(box);
}

TEST(DesktopBoxes, EscapeMeansCancelButNeverNo) {
    const auto escape = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    EXPECT_EQ(askAndOperate({.buttons = Buttons::YesNoCancel}, escape), Answer::Cancel);

    // Yes and No offer no Cancel, so neither Escape nor closing may end the box, and Help leaves
    // it open too. Return then presses the default button, Yes, and ends it.
    int helpCalls = 0;
    const Answer answer =
        askAndOperate({.buttons = Buttons::YesNo, .help = [&] { ++helpCalls; }}, [&](QMessageBox& box) {
            escape(box);
            box.close();
            box.button(QMessageBox::Help)->click();
            EXPECT_TRUE(box.isVisible());
            QTest::keyClick(&box, Qt::Key_Return);
        });
    EXPECT_EQ(answer, Answer::Yes);
    EXPECT_EQ(helpCalls, 1);
}

TEST(DesktopBoxes, ButtonsSpeakTheLanguageOfTheRun) {
    // The application object outlives this test, so the font is put back at the end.
    const QFont font = QApplication::font();
    // A French locale gets the German caption.
    for (const auto& [localeName, caption] : {std::pair{"fr_FR", "Abbrechen"}, {"en_GB", "Cancel"}}) {
        const ScopedLocale locale(localeName);
        setUpApplication(*qApp);
        QString shown;
        askAndOperate({.buttons = Buttons::OkCancel}, [&](QMessageBox& box) {
            shown = box.button(QMessageBox::Cancel)->text();
            box.close();
        });
        EXPECT_EQ(shown, caption);
        // The translators hang on the application. Left there, those of the first locale could
        // still answer in the second round.
        qDeleteAll(qApp->findChildren<QTranslator*>());
    }
    QApplication::setFont(font);
}

TEST(DesktopBoxes, ATitleTakenFromAMenuItemShowsNoMnemonicMark) {
    QString shown;
    askAndOperate({.title = "&Speichern"}, [&](QMessageBox& box) {
        shown = box.windowTitle();
        box.close();
    });
    EXPECT_EQ(shown, "Speichern");

    QInputDialog* dialog = nullptr;
    QTimer::singleShot(0, [&] {
        dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        shown = dialog->windowTitle();
        dialog->reject();
    });
    // A doubled mark stands for a plain ampersand and a single one is dropped. The timer above is
    // set first because this call blocks until the dialog is rejected.
    DesktopUser().input("Bild && Text &kopieren", "Name:", "");
    EXPECT_EQ(shown, "Bild & Text kopieren");
}

TEST(DesktopBoxes, ABoxIsWideEnoughForItsWholeTitle) {
    const QString title = "Datenzugriff - Datenbank MIRLAN";
    int width = 0;
    // The width is read while the box is open, since the box is gone once `ask` returns.
    askAndOperate({.title = title, .text = "Fehler"}, [&](QMessageBox& box) {
        width = box.width();
        box.close();
    });
    EXPECT_GE(width, widthForCaption(title));
}

// The process really ends, so EXPECT_EXIT runs this in a child process and matches what that
// writes to stderr.
TEST(ShutdownDeathTest, ALogoutRunsTheLastStepsAndEndsTheProcess) {
    const auto logOut = [] {
        const Shutdown shutdown([] { std::fputs("last steps", stderr); });
        QEvent order(QEvent::Quit);
        // `sendEvent` delivers at once, while `shutdown` and the event are still on the stack.
        QCoreApplication::sendEvent(qApp, &order);
    };
    EXPECT_EXIT(logOut(), testing::ExitedWithCode(0), "last steps");
}

} // namespace
} // namespace velmora
