// A developer's tool that drives the real code without a display.

#include "kernel/clsBERECHNEN.h"
#include "pages/document.h"
#include "platform/failure.h"
#include "platform/system.h"
#include "store/project_database.h"

#include <QApplication>
#include <QDir>

#include <iostream>

namespace velmora {
namespace {

constexpr const char* usage = "Usage: velmora-headless COMMAND\n"
                              "  new FILE             write an empty project database\n"
                              "  calculate FILE       calculate the marked record and store its results\n"
                              "  print FILE OUT.pdf   print the five pages of the marked, calculated record\n";

/// Prints every box and answers it with OK.
class ConsoleUser : public User {
public:
    // Read after printing, where a box is the only sign that something went wrong.
    int boxes = 0;

    Answer ask(const Box& box) override {
        ++boxes;
        std::cout << box.title.toStdString() << ": " << box.text.toStdString() << std::endl;
        return Answer::Ok;
    }
    QString input(const QString& title, const QString& prompt, const QString& preset) override {
        // The prompt is shown as a message and the preset is confirmed, so no command ever waits
        // for the keyboard.
        warn(title, prompt);
        return preset;
    }
    void wait(std::chrono::milliseconds) override {}
    void repaint() override {}
    void keepAlive() override {}
};

/// Opens the project and returns its marked record.
RecordId openMarkedRecord(RunContext& run, const QString& file) {
    openProjectDatabase(run.cnnX, file);
    const std::optional<RecordId> id = markedRecord(run.cnnX);
    // The exception ends the command with exit code 1, before anything is calculated or printed.
    if (!id)
        throw Failure(Error::NullValue, run.text({"Es gibt keinen aktuellen Datensatz!", "No record is marked!"}));
    return *id;
}

/// The new results replace the stored ones together; a record that fails keeps what it had.
bool calculate(RunContext& run, const QString& file) {
    const RecordId id = openMarkedRecord(run, file);
    // Begun before the old results are reset, so that leaving without the commit, by the return
    // below or by an exception, undoes the reset too.
    Transaction calculation(run.cnnX);
    resetResultHeader(run.cnnX, id);
    NoProgress progress;
    if (!clsBERECHNEN(run, progress).BERECHNUNG())
        return false;
    calculation.commit();
    return true;
}

void print(RunContext& run, const QString& file, const QString& pdf) {
    const RecordId id = openMarkedRecord(run, file);
    // A record without a value in HH counts as not calculated, even if it has a row in A1.
    if (run.cnnX.query("SELECT [ID] FROM [A1] WHERE [ID]=? AND [HH] IS NOT NULL", {id}).empty())
        throw Failure(Error::NullValue, run.text({"Der Datensatz ist nicht berechnet!", "The record has no results!"}));
    // Compares the files rather than the spelling of their paths, so a relative and an absolute
    // path to the project also match.
    if (QFileInfo(pdf) == QFileInfo(file))
        throw Failure(Error::FileExists, pdf);
    // The project is named after the folder that holds the file: for /work/P1/data.mdb it is P1.
    run.PROJEKT = QFileInfo(file).absoluteDir().dirName();
    run.BEARBEITER = loginName();

    Workspace workspace;
    NoMainWindow commands;
    NoProgress progress;
    Document document(run, workspace, commands, progress);
    document.device().setOutputFileName(pdf);
    // Set explicitly, so that the output is a PDF whatever the file name ends in.
    document.device().setOutputFormat(QPrinter::PdfFormat);
    document.load(PageId::InputSketch);
    document.load(PageId::ResultSketch);
    document.print(document.pages());
}

/// Returns the exit code.
int execute(const QStringList& arguments) {
    const auto is = [&](const char* command, int operands) {
        // The command itself counts as one argument: print with its two operands makes three. The
        // size is compared first, so an empty list is never indexed.
        return arguments.size() == operands + 1 && arguments[0] == command;
    };
    ConsoleUser user;
    const Clock clock;
    RunContext run(user, clock);

    if (is("new", 1)) {
        createProjectDatabase(arguments[1]);
        return 0;
    }
    if (is("calculate", 1))
        return calculate(run, arguments[1]) ? 0 : 1;
    if (is("print", 2)) {
        print(run, arguments[1], arguments[2]);
        // The pages ask no questions, so every box has reported a failure.
        return user.boxes == 0 ? 0 : 1;
    }
    std::cerr << usage;
    // Differs from the 1 of a failed command, so a script can tell a wrong call from a failure.
    return 2;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    // Only printing needs fonts and widgets.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Looked up in the raw arguments, because the kind of application must be chosen before Qt can
    // parse them.
    const bool prints = argc > 1 && std::string_view(argv[1]) == "print";
    const std::unique_ptr<QCoreApplication> application =
        prints ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    try {
        // Drops the program's name, so that the command comes first.
        return velmora::execute(QCoreApplication::arguments().mid(1));
    } catch (const std::exception& failure) {
        // Exceptions go to standard error, while boxes go to standard output, so the two can be
        // told apart.
        std::cerr << "velmora-headless: " << failure.what() << '\n';
        return 1;
    }
}
