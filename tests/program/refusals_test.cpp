// The installed program refuses what would lose a project: an output over a database, a start without a working copy.

#include "program/faulty_run.h"

#include "platform/files.h"
#include "support/gui/pdf_reader.h"

#include <QFile>

namespace velmora {
namespace {

constexpr const char* printDialog = "Drucken";

class Refusals : public FaultyRun {
protected:
    /// The print dialog, its question and its boxes share their title, so they are told apart by their windows.
    QString awaitNewWindow(QStringList& seen) {
        QString window;
        await("another window", [&] {
            window = run("xdotool", {"getactivewindow"});
            return !window.isEmpty() && !seen.contains(window) && activeWindow() != mainWindow;
        });
        seen << window;
        return window;
    }

    /// Prints into `file` through the print dialog, and confirms its question whether to overwrite it. Returns the
    /// windows seen.
    QStringList print(const QString& file = {}) {
        QStringList seen;
        press("ctrl+p");
        awaitWindow(printDialog);
        awaitNewWindow(seen);
        if (!file.isEmpty()) {
            press("alt+d ctrl+a");
            type(file);
        }
        press("Return");
        if (QFile::exists(file)) {
            awaitNewWindow(seen);
            press("alt+j");
        }
        return seen;
    }
};

TEST_F(Refusals, APrintNeverWritesOverTheProjectOrTheWorkingCopy) {
    QProcess& program = startWith({});
    press("alt+a e");
    awaitIdle();
    const QByteArray project = readFile(projectDatabase());
    for (const QString& database : {projectDatabase(), workingCopy()}) {
        const QByteArray before = readFile(database);
        QStringList seen = print(database);
        awaitNewWindow(seen); // the refusal
        press("Return");
        ASSERT_TRUE(awaitIdleUnlessEnded(program));
        EXPECT_EQ(readFile(database), before) << database.toStdString();
    }

    // The dialog proposes the file named after the record again, rather than the refused one.
    print();
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
    EXPECT_EQ(PdfReader(home() + "/VELMORA-PFAHL.pdf").pageCount(), 2) << "the two input pages";
    press("Escape");
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
    press("alt+d b");
    answerUnlessEnded(program, "Beenden", "alt+n");
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    EXPECT_EQ(readFile(projectDatabase()), project);
    EXPECT_EQ(stateOf(projectDatabase()).integrity, "ok");
}

} // namespace
} // namespace velmora
