#pragma once

#include "program/installed_program.h"

#include <QTemporaryDir>

namespace velmora {

/// What befalls the program at a change to its files, counted from the moment it is armed. See faults/file_faults.cpp.
struct Fault {
    enum Kind { Kill, FullDisk, ReadOnlyFolder, PauseAtRename };
    Kind kind = Kill;
    /// The first change that the fault strikes, counted from 1; 0 strikes none.
    qint64 at = 0;
    /// For a read-only folder: the folder. Otherwise the fault strikes all the program's own files.
    QString folder;
};

/// What SQLite makes of a database file, with the journal that lies beside it.
struct DatabaseState {
    QString integrity;
    /// Every row of every table, in an order of their own: equal contents give equal texts.
    QString content;
};

/// The installed programs with the example project. The program can be started with a fault, which strikes once it is
/// armed, and what then lies on disk can be read without touching it.
class FaultyRun : public InstalledProgram {
protected:
    FaultyRun();
    /// Fails at once where the fault library could not be loaded, rather than after waiting for its faults.
    void SetUp() override;

    QString projectDatabase() const { return root + "/PROJEKTE/BEISPIEL/VELMORA.mdb"; }
    /// The working copy of the tester, or of another user.
    QString workingCopy(const QString& login = {}) const;

    /// Starts the program on the example project, which must hold no interrupted work, and waits until it is idle.
    /// It runs as the tester's, or as another user's of that login name.
    QProcess& startWith(const Fault& fault, const QString& login = {});
    /// Starts the program on the user's last project, with the fault armed from the first change on if so asked, and
    /// does not wait for it. `runAs` is a command that runs the frame program as another account, such as setpriv.
    QProcess& launchWith(const Fault& fault, bool armed, const QString& login = {}, const QStringList& runAs = {});
    /// From now on the fault counts changes, and strikes when its moment comes. Disarming it frees the disk again.
    void arm(bool armed = true);
    /// The changes counted since the program started.
    qint64 changesCounted() const;
    /// Whether a fault `PauseAtRename` holds the program up now.
    bool paused() const;
    /// Brings the main window of the program to the front.
    void activate(const QProcess& program);

    /// Waits until `condition` holds or the program has ended, and tells whether it still lives.
    bool awaitUnlessEnded(QProcess& program, const QString& what, const std::function<bool()>& condition);
    bool awaitWindowUnlessEnded(QProcess& program, const QString& title);
    /// The program has finished its command once it opens its info box.
    bool awaitIdleUnlessEnded(QProcess& program);
    /// The effect of knocking at the program for its info box: the box, another that a command shows, or its end.
    Effect knocking(QProcess& program);
    /// Answers every box with Return until the program is idle; false once it has ended. Counts the boxes.
    bool finishCommand(QProcess& program, int* boxes = nullptr);
    /// Waits for the box and presses the key until the box is gone; false once the program has ended.
    bool answerUnlessEnded(QProcess& program, const QString& box, const QString& key = "Return");
    void killNow(QProcess& program);
    /// Calculates the marked record, so that the working copy differs from the project, and closes its page.
    void calculateAndClose(QProcess& program);

    static DatabaseState stateOf(const QString& database);

    /// Starts the program again: it must offer the interrupted work, which is then kept and saved into the project at
    /// the end. Returns the state of the working copy that it went on with.
    DatabaseState recover();

    /// Leaves the example project as another SQLite tool may: with a write-ahead log that holds a change to each
    /// record. From now on the project is restored so.
    void leaveProjectWithALog(const QString& change);

    /// Puts the example project back as it was installed.
    void restoreProject();

private:
    QTemporaryDir faults_;
    QByteArray installedProject_;
    QByteArray installedLog_; ///< empty for a project with a rollback journal
};

} // namespace velmora
