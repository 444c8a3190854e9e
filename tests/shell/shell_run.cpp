/*
 * Sets up a small installation with its databases and operates the main window as a user would,
 * with keys and mouse clicks. Tests queue work for modal dialogs in advance, and a timer hands it
 * over once such a dialog is active.
 */
#include "shell/shell_run.h"

#include "platform/files.h"
#include "store/record_io.h"
#include "store/suite.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>

namespace velmora {

// The folders must exist before the databases in them, and the suite database before
// chooseProject, which writes to it.
ShellRun::ShellRun() {
    QDir().mkpath(programFolder);
    createProjectDatabase(programFolder + "/VELMORA.mdb");
    createSuiteDatabase(suiteDatabaseIn(root));
    createDefaultsDatabase(defaultsDatabaseIn(root));
    databaseFolderSetting.write(root);
    chooseProject("P1");

    dialogWatch_.callOnTimeout([this] {
        // The work may destroy the dialog; QPointer then turns null and the check after the work
        // skips it.
        const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialogWork_.empty())
            return;
        // Taken off the queue before it runs: if it opens a further dialog, the timer fires in
        // there and must find the next entry, not this one.
        const auto work = std::move(dialogWork_.front());
        dialogWork_.pop_front();
        if (dialogWork_.empty())
            dialogWatch_.stop();
        work(*dialog);
        if (dialog && dialog->isVisible())
            dialog->close();
    });
}

bool ShellRun::start() {
    // The old window has to go first, since assigning the new one would drop it only after the new
    // one was built.
    kill();
    ended = false;
    window = std::make_unique<frmMAIN>(programFolder, user, clock);
    window->onEnded = [this] { ended = true; };
    return window->startUp();
}

QString ShellRun::projectDatabase(const QString& project) const {
    return root + "/PROJEKTE/" + project + "/VELMORA.mdb";
}

QString ShellRun::workingCopy() const {
    return root + "/BENUTZER/" + frmMAIN::BENUTZER() + "/VELMORA.mdb";
}

void ShellRun::chooseProject(const QString& project) {
    QDir().mkpath(root + "/PROJEKTE/" + project);
    // An existing project keeps its records; only the user's choice is written anew.
    if (!QFile::exists(projectDatabase(project)))
        createProjectDatabase(projectDatabase(project));
    Connection suite(suiteDatabaseIn(root));
    writeAdminRow(suite, {frmMAIN::BENUTZER(), frameProgramName, root + "/PROJEKTE", project, "Prüfer"});
}

void ShellRun::addToProject(const ExampleRecord& record) {
    Connection project(projectDatabase());
    addRecord(project, record.name, record.comment, record.input);
}

void ShellRun::choose(const QString& item) {
    QAction& action = window->menuItem(item);
    auto* menu = qobject_cast<QMenu*>(action.parent());
    ASSERT_TRUE(menu->menuAction()->isEnabled()) << item.toStdString();
    menu->popup({});
    // Checked once the menu is open, so that a state set on opening counts.
    ASSERT_TRUE(action.isEnabled()) << item.toStdString();
    menu->setActiveAction(&action);
    QTest::keyClick(menu, Qt::Key_Return);
}

void ShellRun::click(Panel panel) {
    // Applies pending layouts first, or the click could go to where the panel was before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::mouseClick(&window->stbMAIN, Qt::LeftButton, {}, window->stbMAIN.Panels(panel).geometry().center());
}

void ShellRun::inNextDialog(std::function<void(QDialog&)> work) {
    dialogWork_.push_back(std::move(work));
    // With an interval of 0 the timer fires in whichever event loop is running, including that of
    // a modal dialog.
    dialogWatch_.start(0);
}

void ShellRun::pickInNextRecordList(const QString& name) {
    inNextDialog([name](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("lstKEN");
        for (const QListWidgetItem* entry : list->findItems(name, Qt::MatchExactly))
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());
        QTest::keyClick(list, Qt::Key_Return);
    });
}

const char* ShellRun::trapDiagramSettings() {
    // The pages load, but their diagram settings cannot be committed.
    db().execute("PRAGMA foreign_keys=ON");
    // The inserted row refers to an ID 1 that does not exist. Being deferred, the violation shows
    // at the commit and not at the insert, and only with foreign keys switched on.
    db().execute("CREATE TABLE trap (ID PRIMARY KEY, other REFERENCES trap DEFERRABLE INITIALLY DEFERRED)");
    db().execute("CREATE TRIGGER spring AFTER INSERT ON G0 BEGIN INSERT INTO trap VALUES (NULL, 1); END");
    return "spring";
}

void ShellRun::provideFrameProgram() const {
    // The script writes to its working directory, so frameProgramRan finds the file only if the
    // program is started in root.
    replaceFile(root + "/KARVEST", "#!/bin/sh\ntouch started\n");
    QFile::setPermissions(root + "/KARVEST", QFile::ReadOwner | QFile::ExeOwner);
}

bool ShellRun::frameProgramRan(bool expected) const {
    // Returns as soon as the file appears; the longer limit costs time only when the program fails
    // to come.
    return QTest::qWaitFor([&] { return QFile::exists(root + "/started"); }, expected ? 10'000 : 100);
}

QStringList ShellRun::visiblePanels() const {
    QStringList texts;
    for (int number = 8; number <= 15; ++number)
        if (window->stbMAIN.Panels(number).isVisible())
            texts << window->stbMAIN.Panels(number).text();
    return texts;
}

QString ShellRun::dump(const QString& file, const QString& sql) {
    // Closed on return, so that no lock on the file outlasts the query.
    Connection connection(file);
    return dumpOf(connection, sql);
}

} // namespace velmora
