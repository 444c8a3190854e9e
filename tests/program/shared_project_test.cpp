// The installed program on a project that other users and other programs work on too.

#include "program/faulty_run.h"

#include "support/write_ahead_log.h"

#include <QFile>

namespace velmora {
namespace {

using SharedProject = FaultyRun;

TEST_F(SharedProject, ResultsCalculatedInAProjectThatAnotherToolLeftWithAWriteAheadLogReachItAtSave) {
    {
        Connection project(projectDatabase());
        project.execute("DELETE FROM A4");
        project.execute("PRAGMA journal_mode=WAL");
    }
    ASSERT_TRUE(hasWriteAheadLogMode(projectDatabase()));
    QProcess& program = startWith({});
    calculateAndClose(program);
    const DatabaseState calculated = stateOf(workingCopy());

    // No box comes up.
    press("alt+d s s Return");
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
    EXPECT_EQ(stateOf(projectDatabase()).content, calculated.content);
    EXPECT_FALSE(hasWriteAheadLogMode(projectDatabase()));
    Connection project(projectDatabase());
    EXPECT_EQ(dumpOf(project, "SELECT count(*) > 0 FROM A4"), "1");
    project.close();

    press("alt+d b");
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
}

TEST_F(SharedProject, TheSecondOfTwoUsersToSaveIsAskedAndEnterKeepsBothStates) {
    constexpr const char* comment = "Vom anderen Benutzer";
    // A reflexive Enter keeps the other user's work.
    constexpr const char* no = "Return";
    constexpr const char* yes = "Tab space";
    const QString question = "Speichern";

    QProcess& first = startWith({});
    calculateAndClose(first);
    const DatabaseState ours = stateOf(workingCopy());

    // Meanwhile another user opens the project, changes a record, and saves it at the exit.
    QProcess& other = startWith({}, "ANDERE");
    ASSERT_TRUE(QFile::exists(workingCopy("ANDERE")));
    press("alt+d Down Return");
    awaitWindow("Datei/Öffnen");
    press("Return");
    ASSERT_TRUE(awaitIdleUnlessEnded(other));
    press("Tab ctrl+a");
    type(comment);
    press("ctrl+s");
    ASSERT_TRUE(finishCommand(other));
    press("Escape alt+d b");
    ASSERT_TRUE(answerUnlessEnded(other, "Beenden"));
    ASSERT_EQ(awaitEnd(other), EXIT_SUCCESS);
    const DatabaseState theirs = stateOf(projectDatabase());
    ASSERT_TRUE(theirs.content.contains(comment));
    ASSERT_NE(theirs.content, ours.content);

    // The first user is asked at File/Save, and at the exit; No keeps both, and the run goes on.
    awaitWindowOf(first, mainWindow);
    press("alt+d s s Return");
    ASSERT_TRUE(answerUnlessEnded(first, question, no));
    ASSERT_TRUE(awaitIdleUnlessEnded(first));
    press("alt+d b");
    ASSERT_TRUE(answerUnlessEnded(first, "Beenden"));
    ASSERT_TRUE(answerUnlessEnded(first, question, no));
    ASSERT_TRUE(awaitIdleUnlessEnded(first));
    EXPECT_EQ(stateOf(projectDatabase()).content, theirs.content);
    EXPECT_EQ(stateOf(workingCopy()).content, ours.content);

    // Yes replaces the project.
    press("alt+d s s Return");
    ASSERT_TRUE(answerUnlessEnded(first, question, yes));
    ASSERT_TRUE(awaitIdleUnlessEnded(first));
    EXPECT_EQ(stateOf(projectDatabase()).content, ours.content);
    press("alt+d b");
    EXPECT_EQ(awaitEnd(first), EXIT_SUCCESS);
}

} // namespace
} // namespace velmora
