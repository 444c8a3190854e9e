// The desktop's driver on a program that drops a key: the test fails and says which input had no effect, unless it
// knocks, which it then says.

#include "program/desktop.h"
#include "support/testing.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>

namespace velmora {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class InputWithoutEffect : public testing::Test, protected Desktop {
protected:
    // A wait in vain leaves a picture of the screen in the current folder.
    InputWithoutEffect() { QDir::setCurrent(pictures_.path()); }
    ~InputWithoutEffect() override { QDir::setCurrent(before_); }

    /// A window that takes every key, does nothing at its first Return and closes at the second.
    QProcess& startSwallowing() {
        QProcess& window = start(SWALLOWING_WINDOW);
        awaitWindow("Schlucker");
        return window;
    }

    /// The message of the failure of `input`, given a few seconds; empty when it succeeds.
    std::string failureOf(const std::function<void()>& input) {
        const int before = patience;
        patience = 4'000;
        const auto restoring = qScopeGuard([&] { patience = before; });
        try {
            input();
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

private:
    const QString before_ = QDir::currentPath();
    const QTemporaryDir pictures_;
};

TEST_F(InputWithoutEffect, ASwallowedKeyFailsAndIsNamedUnlessTheTestKnocksWhichItSays) {
    QProcess& once = startSwallowing();
    EXPECT_THAT(failureOf([&] { press("Return", ending(once)); }),
                AllOf(HasSubstr("No effect of Return (sent once to window "),
                      HasSubstr(" \"Schlucker\", which took it)"),
                      HasSubstr("in vain for the end of " + std::string(SWALLOWING_WINDOW))));
    // The next one, sent once, closes the window.
    press("Return", ending(once));

    QProcess& knocked = startSwallowing();
    Effect knock = ending(knocked);
    knock.sends = asOftenAsItTakes;
    testing::internal::CaptureStdout();
    press("Return", knock);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                AllOf(HasSubstr("Sending Return again, for the 2. time, to window "),
                      HasSubstr(" \"Schlucker\": the program took it, but not the end of")));
}

TEST_F(InputWithoutEffect, InputThatTheProgramNeverTakesFailsWithOrWithoutAnEffect) {
    QProcess& window = startSwallowing();
    // A program that has stopped keeps its window and the focus, and takes nothing.
    ::kill(static_cast<pid_t>(window.processId()), SIGSTOP);
    const auto resuming = qScopeGuard([&] { ::kill(static_cast<pid_t>(window.processId()), SIGCONT); });
    const struct {
        Effect effect;
        std::string awaited;
    } cases[]{{ending(window), "the end of "}, {{}, "the program to take it"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.awaited);
        EXPECT_THAT(failureOf([&] { type("x", each.effect); }),
                    AllOf(HasSubstr("No effect of the text \"x\" (sent once to window "),
                          HasSubstr(" \"Schlucker\", which never took it)"), HasSubstr("in vain for " + each.awaited)));
    }
}

} // namespace
} // namespace velmora
