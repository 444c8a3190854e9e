#include "support/testing.h"

#include <QApplication>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // No test needs a display or touches the settings and files of whoever runs it.
    const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toLocal8Bit());

    const QApplication application(argc, argv);
    const velmora::ScopedLocale german("de_DE");
    return RUN_ALL_TESTS();
}
