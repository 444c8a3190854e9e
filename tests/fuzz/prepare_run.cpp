#include "entries.h"
#include "support/test_run.h"

#include <QApplication>
#include <QTemporaryDir>

namespace velmora::fuzz {

void prepareRun(int& argc, char** argv) {
    // Like the tests: no display, and none of the settings or files of whoever runs it.
    static const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toLocal8Bit());
    static const QApplication application(argc, argv);
    static const ScopedLocale german("de_DE");
}

} // namespace velmora::fuzz
