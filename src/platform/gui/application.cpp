#include "platform/gui/application.h"

#include "platform/gui/artwork.h"
#include "platform/gui/bare_display.h"
#include "platform/locale.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>

#include <csignal>
#include <cstdio>

namespace velmora {
namespace {

/// Qt would dump core, and advise to install the program again.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtFatalMsg)
        return;
    constexpr Bilingual noDisplay{
        "Es ist keine grafische Anzeige (DISPLAY) erreichbar. Bitte starten Sie das Programm auf einem Desktop.",
        "There is no graphical display (DISPLAY) to show the windows on. Please start the program on a desktop."};
    std::fprintf(stderr, "%s\n", qPrintable(noDisplay.in(userLanguage())));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    // A message to a standard error that nobody reads any more, such as that of the program that started this one,
    // must not end the program and the work in it. Qt writes one at the start where the locale is not UTF-8.
    std::signal(SIGPIPE, SIG_IGN);
    const QtMessageHandler usual = qInstallMessageHandler(reportMissingDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usual);
    setUpApplication(*application);
    if (QApplication::platformName() == "xcb")
        new BareDisplay(*application);
    return application;
}

void setUpApplication(QApplication& application) {
    // The forms have fixed sizes and colours, which a desktop theme's metrics or dark palette would break.
    QPalette colours = QApplication::setStyle("Fusion")->standardPalette();
    // The style's own grey is too faint to read a locked value in.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, Qt::darkGray);
    QApplication::setPalette(colours);
    QApplication::setFont(QFont("Arial", 10));
    QApplication::setWindowIcon(artwork::emblem());

    if (userLanguage() == Language::German) {
        auto* translator = new QTranslator(&application);
        if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
    }
}

} // namespace velmora
