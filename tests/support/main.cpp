/*
 * Runs the tests with a windowless Qt application and German as default locale.
 */
#include "support/testing.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    const velmora::ScopedLocale german("de_DE");
    return RUN_ALL_TESTS();
}
