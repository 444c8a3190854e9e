// The installed program refuses what would lose a project: an output over a database, a start without a working copy.

#include "program/faulty_run.h"

#include "platform/files.h"
#include "support/gui/pdf_reader.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <tuple>

#include <unistd.h>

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

    /// Answers every box with Return until the frame's project window or the main window shows. Returns the titles
    /// of the boxes.
    QStringList boxesUntilAWindow(QProcess& program) {
        QStringList boxes;
        QStringList boxIds;
        QString window;
        awaitUnlessEnded(program, "the project window", [&] {
            const QString box = run("xdotool", {"getactivewindow"});
            window = activeWindow();
            if (box.isEmpty() || window.isEmpty() || window == frameWindow || window == mainWindow)
                return !box.isEmpty() && (window == frameWindow || window == mainWindow);
            // The desktop may still name a box as active for a moment after it has gone.
            if (!run("xwininfo", {"-id", box.trimmed()}).contains("IsViewable"))
                return false;
            // A box that has the focus again after a moment without it is the same box.
            if (!boxIds.contains(box))
                boxes << window;
            boxIds << box;
            press("Return", either(leaving(box), ending(program)));
            return false;
        });
        return boxes;
    }

    /// The hidden files in the folder of the working copy: drafts that a write has left.
    QStringList drafts() const {
        return QDir(parentFolder(workingCopy())).entryList({".*draft*"}, QDir::Files | QDir::Hidden);
    }

    /// Makes the user's last project one whose database holds `content`.
    void chooseProjectWith(const QByteArray& content) {
        makeFolder(root + "/PROJEKTE/KAPUTT");
        replaceFile(root + "/PROJEKTE/KAPUTT/VELMORA.mdb", content);
        Connection(root + "/ARCHIV.mdb").execute("UPDATE ADMIN SET PROJEKT='KAPUTT'");
    }

    /// Prints into `file` through the print dialog, and confirms its question whether to overwrite it. Returns the
    /// windows seen.
    QStringList print(const QString& file = {}) {
        QStringList seen;
        press("ctrl+p", showing(printDialog));
        awaitNewWindow(seen);
        if (!file.isEmpty()) {
            press("alt+d ctrl+a");
            type(file);
        }
        // The first Return may only close the list of names that the file name completes to: it may take two.
        Effect left = leaving();
        left.sends = 2;
        press("Return", left);
        if (QFile::exists(file)) {
            awaitNewWindow(seen);
            press("alt+j", leaving());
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
        press("Return", leaving());
        ASSERT_TRUE(awaitIdleUnlessEnded(program));
        EXPECT_EQ(readFile(database), before) << database.toStdString();
    }

    // The dialog proposes the file named after the record again, rather than the refused one.
    print();
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
    EXPECT_EQ(PdfReader(home() + "/VELMORA-PFAHL.pdf").pageCount(), 2) << "the two input pages";
    press("Escape");
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
    press("alt+d b", either(showing("Beenden"), ending(program)));
    answerUnlessEnded(program, "Beenden", "alt+n");
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    EXPECT_EQ(readFile(projectDatabase()), project);
    EXPECT_EQ(stateOf(projectDatabase()).integrity, "ok");
}

TEST_F(Refusals, AStartThatCannotMakeItsWorkingCopyEndsAfterOneBoxAndLeadsBackToTheProjects) {
    const QByteArray rubbish(5000, 'x');
    const QByteArray project = readFile(projectDatabase());
    const struct {
        const char* name;
        QByteArray database;
        Fault fault;
    } cases[]{
        {"a project that is not a database", rubbish, {}},
        {"a full disk", project, {.kind = Fault::FullDisk, .at = 1, .folder = root + "/BENUTZER"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        chooseProjectWith(each.database);
        QProcess& program = launchWith(each.fault, true);
        EXPECT_THAT(boxesUntilAWindow(program), testing::SizeIs(1));
        // The program may have ended before the frame program's window had the focus. A main window would keep it.
        awaitWindow(frameWindow);
        awaitEnd(program);
        arm(false);
        EXPECT_EQ(readFile(root + "/PROJEKTE/KAPUTT/VELMORA.mdb"), each.database);
        EXPECT_FALSE(QFile::exists(workingCopy()));
        EXPECT_THAT(drafts(), testing::IsEmpty());

        // Another project can be chosen, and works.
        press("Home Return", showing(mainWindow));
        awaitIdle();
        press("alt+d s Return", showing(frameWindow));
        // The frame program ends.
        press("alt+e", leaving());
    }
}

TEST_F(Refusals, ADamagedDefaultsDatabaseEndsTheStartAtCancelAndIsPassedAtOk) {
    const QString defaults = root + "/VORGABE.mdb";
    const QByteArray sound = readFile(defaults);
    replaceFile(defaults, sound.left(sound.size() / 2));
    const QByteArray suite = readFile(root + "/ARCHIV.mdb");

    // Cancel: the projects again, and nothing written.
    QProcess& cancelled = launchWith({}, false);
    EXPECT_TRUE(answerUnlessEnded(cancelled, "VELMORA", "Escape"));
    QString window;
    await("a window after the box", [&] {
        window = activeWindow();
        return window == frameWindow || window == mainWindow;
    });
    ASSERT_EQ(window, QString(frameWindow)) << "no main window";
    awaitEnd(cancelled);
    EXPECT_FALSE(QFile::exists(workingCopy()));
    EXPECT_EQ(readFile(root + "/ARCHIV.mdb"), suite);
    // The frame program ends.
    press("alt+e", leaving());

    // OK: the project, which works as ever.
    QProcess& passed = launchWith({}, false);
    EXPECT_TRUE(answerUnlessEnded(passed, "VELMORA"));
    awaitWindowOf(passed, mainWindow);
    awaitIdle();
    calculateAndClose(passed);
    press("alt+d b", either(showing("Beenden"), ending(passed)));
    EXPECT_TRUE(answerUnlessEnded(passed, "Beenden", "alt+n"));
    EXPECT_EQ(awaitEnd(passed), EXIT_SUCCESS);
    EXPECT_FALSE(QFile::exists(workingCopy()));
}

TEST_F(Refusals, ExportImportTakesNoRecordOfAProjectWhoseListIsNotShown) {
    // Beside the example: the same records under other names, and a project whose list fails at its last record.
    for (const auto& [project, prefix, broken] : {std::tuple("ANDERE", "A", false), std::tuple("KAPUTT", "K", true)}) {
        const QString database = root + "/PROJEKTE/" + project + "/VELMORA.mdb";
        makeFolder(parentFolder(database));
        replaceFile(database, readFile(projectDatabase()));
        Connection connection(database);
        connection.execute(QString("UPDATE [E1] SET [KEN]='%1'||[KEN]").arg(prefix));
        if (broken)
            connection.execute("INSERT INTO [E1] ([KEN]) VALUES ('KZ')");
    }
    QProcess& program = startWith({});
    const DatabaseState before = stateOf(workingCopy());

    QStringList seen;
    press("alt+d e", showing("Export/Import"));
    const QString dialog = awaitNewWindow(seen);
    // Into ANDERE, back up to the projects, and into KAPUTT, whose failure is answered.
    press("Tab Down space Up space Down Down Down space", leaving(dialog));
    awaitNewWindow(seen);
    press("Return", {"the dialog", [&] { return focusedWindow() == dialog; }});
    // All that its list shows, and the import button.
    press("Tab ctrl+a Tab Tab Tab space");
    press("Escape", leaving(dialog));
    ASSERT_TRUE(finishCommand(program));
    EXPECT_EQ(stateOf(workingCopy()).content, before.content);
}

/// The installed programs, run by a user without privileges, for whom permissions hold: the tester, or, where the
/// tests run as root, the user "nobody".
class Unprivileged : public InstalledProgram {
protected:
    Unprivileged() {
        if (!asRoot)
            return;
        EXPECT_EQ(run("chown", {"-R", "65534:65534", home()}), "");
        // The folder around the home folder must be passable for that user.
        for (QString folder = parentFolder(home()); folder != QDir::tempPath(); folder = parentFolder(folder))
            QFile(folder).setPermissions(QFile(folder).permissions() | QFile::ExeOther);
    }

    /// A program and its arguments, as that user runs them.
    QStringList asUser(const QString& program, const QStringList& arguments = {}) const {
        const QStringList command = QStringList(program) + arguments;
        return asRoot ? QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + command : command;
    }
    QProcess& startFrame(const QStringList& arguments = {}) {
        const QStringList command = asUser(root + "/KARVEST", arguments);
        return start(command.first(), command.mid(1));
    }
    QString runAsUser(const QString& program, const QStringList& arguments) {
        const QStringList command = asUser(program, arguments);
        return run(command.first(), command.mid(1));
    }
    /// Makes a file that the tests have written that user's.
    void hand(const QString& file) {
        if (asRoot) {
            EXPECT_EQ(run("chown", {"65534:65534", file}), "");
        }
    }

    /// Answers the box that has the keys with Return, which closes it.
    void closeBox() { press("Return", leaving()); }
    /// The command panel "Kopie", the third from the right end of the status bar.
    static QPoint copyPanel(QSize screen) { return {screen.width() - 2 - 2 * 89 - 87 / 2, screen.height() - 14}; }

    const bool asRoot = ::geteuid() == 0;
};

TEST_F(Unprivileged, AProjectsFolderThatCannotBeReadIsReported) {
    QProcess& first = startFrame();
    awaitWindowOf(first, frameWindow);
    press("alt+e", ending(first));
    EXPECT_EQ(awaitEnd(first), EXIT_SUCCESS);

    const QString projects = root + "/PROJEKTE";
    ASSERT_TRUE(QFile(projects).setPermissions({}));
    // The folder can be removed with the test's temporary folder again, also by a user other than root.
    const auto readable =
        qScopeGuard([&] { QFile(projects).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    QProcess& second = startFrame();
    await("a window", [&] { return !focusedWindow().isEmpty(); });
    EXPECT_EQ(activeWindow(), "Karvesto") << "the box before the project window";
    press("Return", leaving());
    awaitWindowOf(second, frameWindow);
    press("alt+e", ending(second));
    EXPECT_EQ(awaitEnd(second), EXIT_SUCCESS);
}

/// A database that its owner may write but not read cannot be told from any other file: no print and no screen copy
/// takes its place, and the box says why.
TEST_F(Unprivileged, NoOutputWritesOverADatabaseThatItCannotRead) {
    const QString database = home() + "/Ablage.mdb";
    const QString picture = root + "/PROJEKTE/BEISPIEL/JPG/Ablage.bmp";
    Connection::create(database, "CREATE TABLE T (X)");
    Connection(database).execute("INSERT INTO T VALUES ('kept')");
    const QByteArray before = readFile(database);
    const auto makeUnreadableCopy = [&](const QString& file) {
        replaceFile(file, before);
        hand(file);
        ASSERT_TRUE(QFile(file).setPermissions(QFile::WriteOwner));
    };
    makeUnreadableCopy(database);
    // The box of the refusal, and none of a failed print.
    struct Wording {
        QString exists, reason;
    };
    const Wording german{"Die Datei gibt es schon: ",
                         "Sie kann nicht gelesen werden und wird daher nicht überschrieben."};
    const Wording english{"The file exists already: ", "It cannot be read, so it is not overwritten."};
    const auto refusal = [](const QString& file, const Wording& words) {
        return testing::AllOf(testing::HasSubstr((": 58\n" + words.exists + file + '\n' + words.reason).toStdString()),
                              testing::Not(testing::HasSubstr(": 482\n")));
    };

    // Through the print dialog, whose own question whether to overwrite the file is answered Ja.
    QProcess& program = startFrame({"--start"});
    awaitWindowOf(program, mainWindow);
    awaitIdle();
    // The start has made the example project, which that user's screen copies go into.
    makeFolder(parentFolder(picture));
    hand(parentFolder(picture));
    makeUnreadableCopy(picture);
    press("alt+a e");
    awaitIdle();
    press("ctrl+p", showing(printDialog));
    const QString dialog = activeWindowId();
    press("alt+d ctrl+a");
    type(database);
    // The first Return may only close the list of names that the file name completes to: it may take two.
    Effect asked = {"the question whether to overwrite the file", [&] {
                        const QString window = focusedWindow();
                        return !window.isEmpty() && window != dialog && titleOf(window) == printDialog;
                    }};
    asked.sends = 2;
    press("Return", asked);
    const QString question = activeWindowId();
    press("alt+j", {"the box after the question", [&] {
                        const QString box = focusedWindow();
                        return !box.isEmpty() && box != question && box != dialog && titleOf(box) != mainWindow;
                    }});
    EXPECT_THAT(boxText().toStdString(), refusal(database, german));
    closeBox();
    awaitIdle();

    // Through the screen copy, named after the unreadable file.
    click(copyPanel(screen().size()), showing("KOPIE"));
    press("ctrl+a");
    type("Ablage");
    press("Return", showing("Kopie"));
    EXPECT_THAT(boxText().toStdString(), refusal(picture, german));
    closeBox();
    awaitIdle();

    // Through the headless print of a calculated project.
    const QString project = home() + "/Druck.mdb";
    replaceFile(project, readFile(root + "/PROJEKTE/BEISPIEL/VELMORA.mdb"));
    hand(project);
    runAsUser(HEADLESS_PROGRAM, {"calculate", project});
    EXPECT_THAT(runAsUser(HEADLESS_PROGRAM, {"print", project, database}).toStdString(), refusal(database, german));
    environment.insert("LANG", "en_US.UTF-8");
    EXPECT_THAT(runAsUser(HEADLESS_PROGRAM, {"print", project, database}).toStdString(), refusal(database, english));

    for (const QString& file : {database, picture}) {
        ASSERT_TRUE(QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_EQ(readFile(file), before) << file.toStdString();
    }
}

} // namespace
} // namespace velmora
