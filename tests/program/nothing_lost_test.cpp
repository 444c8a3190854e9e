// The installed program killed in the middle of its commands: the databases stay whole and hold what was there before
// the command or what it made, and the next start offers the work of the killed run.
//
// VELMORA_KILLS sets how many kills the test makes, VELMORA_KILL_SEED the moments it picks.

#include "program/faulty_run.h"

#include "platform/files.h"

#include <QRandomGenerator>

#include <algorithm>
#include <iostream>
#include <span>

namespace velmora {
namespace {

constexpr int kills = 10;

/// A command from the moment the program is idle after its start.
struct Command {
    const char* name;
    /// Leads the program to the moment right before the command.
    std::function<void(QProcess&)> prepare;
    /// Keys that run the command, with Return to each of its boxes.
    QString keys;
};

/// The two databases before a command, and after it.
struct Reference {
    DatabaseState project[2];
    DatabaseState workingCopy[2];
    qint64 changes = 0;
};

/// The tables in which `found` differs from both references.
QString differences(const DatabaseState& found, const DatabaseState (&references)[2]) {
    QString tables;
    const QStringList before = references[0].content.split('\n');
    const QStringList after = references[1].content.split('\n');
    for (const QString& table : found.content.split('\n'))
        if (!before.contains(table) && !after.contains(table))
            tables += table.left(300) + '\n';
    return tables;
}

int environmentNumber(const char* name, int fallback) {
    bool valid = false;
    const int number = qEnvironmentVariableIntValue(name, &valid);
    return valid ? number : fallback;
}

/// A change that waits in the log of a project that another SQLite tool has left with a write-ahead log.
constexpr const char* loggedComment = "aus dem Protokoll";

/// The journal that the project arrives with.
enum class Journal { Rollback, WriteAheadLog };

class NothingLost : public FaultyRun, public testing::WithParamInterface<Journal> {
protected:
    NothingLost() {
        if (GetParam() == Journal::WriteAheadLog)
            leaveProjectWithALog(QString("UPDATE [E1] SET [KOM]='%1'").arg(loggedComment));
        // The project that records are imported from: the example's records under other names.
        const QString source = root + "/PROJEKTE/QUELLE/VELMORA.mdb";
        makeFolder(parentFolder(source));
        replaceFile(source, readFile(projectDatabase()));
        Connection(source).execute("UPDATE [E1] SET [KEN]='Q'||[KEN]");
    }

    const std::vector<Command> commands{
        {.name = "record save",
         .prepare =
             [this](QProcess& program) {
                 press("alt+d Down Return", showing("Datei/Öffnen"));
                 press("Return", leaving());
                 ASSERT_TRUE(awaitIdleUnlessEnded(program));
                 press("Tab ctrl+a");
                 type("Nach dem Abbruch");
             },
         // Yes to overwriting the record.
         .keys = "ctrl+s"},
        {.name = "calculation",
         // Opening the menu gives the record a result header.
         .prepare =
             [this](QProcess& program) {
                 press("alt+a Escape Escape");
                 ASSERT_TRUE(awaitIdleUnlessEnded(program));
             },
         .keys = "alt+a n"},
        {.name = "project save",
         .prepare = [this](QProcess& program) { calculateAndClose(program); },
         .keys = "alt+d s s Return"},
        // Its report is answered with Return.
        {.name = "compaction", .prepare = [this](QProcess& program) { calculateAndClose(program); }, .keys = "alt+x k"},
        {.name = "import",
         .prepare =
             [this](QProcess&) {
                 press("alt+d e", showing("Export/Import"));
                 // The folder of the other project, all its records, and the button that brings them in.
                 press("Tab Down Down space Tab ctrl+a Tab Tab Tab");
             },
         .keys = "space Escape"},
    };

    bool perform(const Command& command, QProcess& program, int* boxes = nullptr) {
        press(command.keys);
        return finishCommand(program, boxes);
    }

    /// Runs the command once without a fault, and ends the program after it.
    Reference referenceOf(const Command& command) {
        Reference reference;
        QProcess& program = startWith({});
        command.prepare(program);
        reference.project[0] = stateOf(projectDatabase());
        reference.workingCopy[0] = stateOf(workingCopy());
        arm();
        EXPECT_TRUE(perform(command, program)) << command.name;
        reference.changes = changesCounted();
        killNow(program);
        reference.project[1] = stateOf(projectDatabase());
        reference.workingCopy[1] = stateOf(workingCopy());
        if (GetParam() == Journal::WriteAheadLog) {
            for (const DatabaseState* state : {reference.project, reference.workingCopy})
                for (const int moment : {0, 1})
                    EXPECT_TRUE(state[moment].content.contains(loggedComment)) << command.name << ", " << moment;
        }
        EXPECT_EQ(recover().content, reference.workingCopy[1].content) << command.name;
        restoreProject();
        return reference;
    }

    /// What a fault left on disk.
    struct Finding {
        /// "before" or "after" the command, or "mixed".
        QString state;
        bool whole;
        DatabaseState workingCopy;
    };

    Finding examine(const Reference& reference) {
        const DatabaseState project = stateOf(projectDatabase());
        Finding finding{"mixed", false, stateOf(workingCopy())};
        finding.whole = project.integrity == "ok" && finding.workingCopy.integrity == "ok";
        EXPECT_EQ(project.integrity, "ok");
        EXPECT_EQ(finding.workingCopy.integrity, "ok");
        for (const int moment : {1, 0})
            if (project.content == reference.project[moment].content &&
                finding.workingCopy.content == reference.workingCopy[moment].content)
                finding.state = moment == 0 ? "before" : "after";
        EXPECT_NE(finding.state, "mixed") << "project:\n"
                                          << differences(project, reference.project).toStdString() << "working copy:\n"
                                          << differences(finding.workingCopy, reference.workingCopy).toStdString();
        return finding;
    }

    /// Kills the program right before change `at` of the command, and checks what it left. True when nothing was lost.
    bool killDuring(const Command& command, const Reference& reference, qint64 at) {
        QProcess& program = startWith({.kind = Fault::Kill, .at = at});
        command.prepare(program);
        arm();
        const bool outlived = perform(command, program);
        EXPECT_FALSE(outlived) << "The program outlived its moment.";
        killNow(program);
        const Finding finding = examine(reference);

        // The work of the killed run comes back, and the end of that run saves it into the project.
        const DatabaseState recovered = recover();
        const DatabaseState saved = stateOf(projectDatabase());
        EXPECT_EQ(recovered.content, finding.workingCopy.content);
        EXPECT_EQ(saved.content, finding.workingCopy.content);
        restoreProject();
        std::cout << command.name << ", killed before change " << at << " of " << reference.changes << ": "
                  << finding.state.toStdString() << std::endl;
        return !outlived && finding.whole && finding.state != "mixed" &&
               recovered.content == finding.workingCopy.content && saved.content == finding.workingCopy.content;
    }
};

TEST_P(NothingLost, AKillAtAnyChangeLeavesWholeDatabasesAndTheWorkIsOfferedAgain) {
    const int count = environmentNumber("VELMORA_KILLS", kills);
    const auto seed =
        static_cast<quint32>(environmentNumber("VELMORA_KILL_SEED", QRandomGenerator::global()->bounded(1 << 30)));
    QRandomGenerator moments(seed);
    std::cout << "Kills: " << count << ", seed " << seed << '\n';

    std::vector<Reference> references;
    for (const Command& command : commands) {
        references.push_back(referenceOf(command));
        ASSERT_GT(references.back().changes, 0) << command.name;
        std::cout << command.name << ": " << references.back().changes << " changes to files\n";
    }

    int passed = 0;
    // Each command's kills fall into equal stretches of its changes, one kill at a random change of each stretch.
    const auto stretches = static_cast<qint64>((count + std::ssize(commands) - 1) / std::ssize(commands));
    for (int kill = 0; kill < count; ++kill) {
        const auto index = static_cast<std::size_t>(kill) % commands.size();
        const qint64 stretch = kill / std::ssize(commands);
        const double changes = static_cast<double>(references[index].changes);
        const auto at = std::min(references[index].changes,
                                 1 + static_cast<qint64>((stretch + moments.generateDouble()) * changes / stretches));
        SCOPED_TRACE(std::string(commands[index].name) + ", killed before change " + std::to_string(at));
        passed += killDuring(commands[index], references[index], at) ? 1 : 0;
    }
    std::cout << passed << " of " << count << " kills left whole databases in the old or the new state\n";
}

TEST_P(NothingLost, AFullDiskOrAReadOnlyFolderFailsACommandHarmlesslyAndItSucceedsOnceTheyAreGone) {
    QRandomGenerator moments(static_cast<quint32>(environmentNumber("VELMORA_KILL_SEED", 1)));
    // The transfer of records runs in its dialog, which the retry below does not lead back to.
    for (const Command& command : std::span(commands).first(4)) {
        const Reference reference = referenceOf(command);
        for (const Fault::Kind kind : {Fault::FullDisk, Fault::ReadOnlyFolder})
            for (const qint64 at : {qint64{1}, 1 + moments.bounded(reference.changes)}) {
                SCOPED_TRACE(std::string(command.name) + (kind == Fault::FullDisk ? ", full disk" : ", read-only") +
                             " from change " + std::to_string(at));
                QProcess& program = startWith({.kind = kind, .at = at});
                command.prepare(program);
                arm();
                int boxes = 0;
                ASSERT_TRUE(perform(command, program, &boxes));
                // Each box reports one step of the command that failed.
                EXPECT_LE(boxes, 4);
                const Finding finding = examine(reference);
                if (at == 1) {
                    EXPECT_GE(boxes, 1) << "The failure went unreported.";
                    EXPECT_EQ(finding.state, "before");
                }
                std::cout << command.name << ", fault from change " << at << ": " << boxes << " boxes, "
                          << finding.state.toStdString() << std::endl;

                // Once the files can be written again, the command does what it would have done, and nothing is lost.
                arm(false);
                ASSERT_TRUE(perform(command, program));
                press("Escape alt+d b", either(showing("Beenden"), ending(program)));
                awaitUnlessEnded(program, "the end", [&] {
                    if (const QString focused = focusedWindow(); !focused.isEmpty() && titleOf(focused) == "Beenden")
                        press("Return", either(leaving(focused), ending(program)));
                    return false;
                });
                EXPECT_EQ(program.exitCode(), EXIT_SUCCESS);
                EXPECT_EQ(stateOf(projectDatabase()).content, reference.workingCopy[1].content);
                restoreProject();
            }
    }
}

TEST_P(NothingLost, ASaveThatFailsAtTheEndKeepsTheProgramOpenUntilTheProjectCanBeWritten) {
    const Reference reference = referenceOf(commands[2]);
    QProcess& program = startWith({.kind = Fault::ReadOnlyFolder, .at = 1, .folder = parentFolder(projectDatabase())});
    calculateAndClose(program);
    arm();
    press("alt+d b", either(showing("Beenden"), ending(program)));
    ASSERT_TRUE(answerUnlessEnded(program, "Beenden"));
    ASSERT_TRUE(answerUnlessEnded(program, "Speichern"));
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
    EXPECT_EQ(stateOf(projectDatabase()).content, reference.project[0].content);

    arm(false);
    press("alt+d b", either(showing("Beenden"), ending(program)));
    ASSERT_TRUE(answerUnlessEnded(program, "Beenden"));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    EXPECT_EQ(stateOf(projectDatabase()).content, reference.project[1].content);
    EXPECT_FALSE(QFile::exists(workingCopy()));
}

INSTANTIATE_TEST_SUITE_P(, NothingLost, testing::Values(Journal::Rollback, Journal::WriteAheadLog),
                         [](const auto& info) {
                             return info.param == Journal::Rollback ? "RollbackJournal" : "WriteAheadLog";
                         });

} // namespace
} // namespace velmora
