#include "platform/documents.h"
#include "platform/system.h"

#include "support/program_folder.h"
#include "support/testing.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

/// The program ignores a broken pipe for itself; a program that it starts must not inherit that, since an ignored
/// signal stays ignored across the start.
struct ChildSignals : testing::Test {
    ChildSignals() { std::signal(SIGPIPE, SIG_IGN); }
    ~ChildSignals() override { std::signal(SIGPIPE, SIG_DFL); }

    /// A program that notes, under its name, whether it ignores a broken pipe.
    void addReporter(const QString& name, const QByteArray& then = {}) const {
        programs.addScript(name, "while read -r key value; do [ \"$key\" = SigIgn: ] && echo \"$value\" >\"${0%/*}/" +
                                     name.toUtf8() + ".ignored\"; done </proc/$$/status\n" + then);
    }

    /// Waits for the reporter's note, and tells whether it ignored a broken pipe.
    bool ignoresBrokenPipe(const QString& name) const {
        const QString note = programs.path() + '/' + name + ".ignored";
        const QDeadlineTimer deadline(30'000);
        while (QFile(note).size() == 0 && !deadline.hasExpired())
            QThread::msleep(5);
        bool read = false;
        const qulonglong ignored = readFile(note).trimmed().toULongLong(&read, 16);
        EXPECT_TRUE(read) << name.toStdString();
        return (ignored & (1ULL << (SIGPIPE - 1))) != 0;
    }

    QTemporaryDir data;
    ScopedVariable dataHome{"XDG_DATA_HOME", data.path()};
    ProgramFolder programs;
};

TEST_F(ChildSignals, EveryProgramThatThisOneStartsTakesABrokenPipeAsUsual) {
    addReporter("started");
    startProgram(programs.path() + "/started");
    EXPECT_FALSE(ignoresBrokenPipe("started"));

    // A program that takes over this process.
    addReporter("successor");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            becomeProgram(programs.path() + "/successor");
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(ignoresBrokenPipe("successor"));

    // The desktop's choice of a word processor, and the word processor.
    makeFolder(data.filePath("applications"));
    replaceFile(data.filePath("applications/writer.desktop"),
                "[Desktop Entry]\nExec=writer %f\nCategories=Office;WordProcessor;\n");
    addReporter("xdg-mime", "echo writer.desktop");
    addReporter("writer");
    const QString document = data.filePath("a.odt");
    replaceFile(document, "text");
    openInWordProcessor(document);
    EXPECT_FALSE(ignoresBrokenPipe("xdg-mime"));
    EXPECT_FALSE(ignoresBrokenPipe("writer"));
}

} // namespace
} // namespace velmora
