// A developer's tool that drives the real code without a display.

#include "kernel/clsBERECHNEN.h"
#include "platform/failure.h"
#include "store/project_database.h"

#include <QCoreApplication>

#include <iostream>

namespace velmora {
namespace {

constexpr const char* usage = "Usage: velmora-headless COMMAND\n"
                              "  new FILE         write an empty project database\n"
                              "  calculate FILE   calculate the marked record and store its results\n";

/// Prints every box and answers it with OK.
class ConsoleUser : public User {
public:
    Answer ask(const Box& box) override {
        std::cout << box.title.toStdString() << ": " << box.text.toStdString() << std::endl;
        return Answer::Ok;
    }
    QString input(const QString& title, const QString& prompt, const QString& preset) override {
        warn(title, prompt);
        return preset;
    }
    void wait(std::chrono::milliseconds) override {}
    void repaint() override {}
    void keepAlive() override {}
};

struct NoProgress : Progress {
    void setValue(float) override {}
};

/// Opens the project and returns its marked record.
RecordId openMarkedRecord(RunContext& run, const QString& file) {
    openProjectDatabase(run.cnnX, file);
    const std::optional<RecordId> id = markedRecord(run.cnnX);
    if (!id)
        throw Failure(Error::NullValue, run.text({"Es gibt keinen aktuellen Datensatz!", "No record is marked!"}));
    return *id;
}

bool calculate(RunContext& run, const QString& file) {
    resetResultHeader(run.cnnX, openMarkedRecord(run, file));
    NoProgress progress;
    return clsBERECHNEN(run, progress).BERECHNUNG();
}

/// Returns the exit code.
int execute(const QStringList& arguments) {
    const auto is = [&](const char* command, int operands) {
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
    std::cerr << usage;
    return 2;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        return velmora::execute(QCoreApplication::arguments().mid(1));
    } catch (const std::exception& failure) {
        std::cerr << "velmora-headless: " << failure.what() << '\n';
        return 1;
    }
}
