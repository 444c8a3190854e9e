#pragma once

#include "shell/frmMAIN.h"
#include "store/example_records.h"
#include "support/testing.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace velmora {

/// The names of a database's records, in the order they were made.
inline constexpr const char* names = "SELECT KEN FROM E1 ORDER BY ID";
/// The question at a start that finds the work of an interrupted run, as the scripted user notes it.
inline constexpr const char* interruptedBox = "VELMORA: Programm wurde während der Ausführung unterbrochen!\n"
                                              "Soll die bis zum Abbruch vorhandenen Daten gepeichert werden?";

/// An installation in a temporary folder, as the frame program leaves it: the user works on the empty project "P1"
/// as "Prüfer". Nothing runs before `start`.
class ShellRun : public testing::Test {
protected:
    ShellRun();

    /// Starts a run, and returns what `startUp` does. An earlier run is dropped without its exit, as by a kill.
    bool start();
    void kill() { window.reset(); }
    Connection& db() { return window->run.cnnX; }

    QString projectDatabase(const QString& project = "P1") const;
    QString workingCopy() const;
    /// Makes the project the user's, and creates it if need be.
    void chooseProject(const QString& project);
    /// Adds a record to the saved database of "P1" as its only marked one.
    void addToProject(const ExampleRecord& record);

    /// Opens the item's menu and chooses the item. Both must be enabled.
    void choose(const QString& item);
    /// Clicks a panel of the status bar with the mouse.
    void click(Panel panel);
    /// Lets `work` operate the next modal dialog; several calls queue up. A dialog that `work` leaves open is closed.
    void inNextDialog(std::function<void(QDialog&)> work);
    /// Clicks the record, if one is named, in the next record list, and presses Enter.
    void pickInNextRecordList(const QString& name);
    /// Makes the pages fail as they store their diagram settings, so that a command that loads them and is cancelled
    /// leaves them hidden. Gives the trap's name.
    const char* trapDiagramSettings();
    /// Puts in place of the frame program one that only leaves a file behind, so that `frameProgramRan` sees it.
    void provideFrameProgram() const;
    /// Waits for that program where it is `expected`, and otherwise looks only briefly.
    bool frameProgramRan(bool expected) const;
    /// The texts of the visible command panels.
    QStringList visiblePanels() const;

    /// The rows of a query as `dumpOf` gives them, from the open working copy or from a file.
    QString dump(const QString& sql) { return dumpOf(db(), sql); }
    static QString dump(const QString& file, const QString& sql);

    QTemporaryDir folder;
    const QString root = folder.path();
    QString programFolder = root + "/VELMORA";
    ScriptedUser user;
    FixedClock clock;
    std::unique_ptr<frmMAIN> window;
    bool ended = false; ///< the run has gone through its exit

private:
    std::deque<std::function<void(QDialog&)>> dialogWork_;
    QTimer dialogWatch_;
};

} // namespace velmora
