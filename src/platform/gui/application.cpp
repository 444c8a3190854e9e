#include "platform/gui/application.h"

#include "platform/locale.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>

namespace velmora {

void setUpApplication(QApplication& application) {
    // The forms have fixed sizes and colours, which a desktop theme's metrics or dark palette would break.
    QApplication::setPalette(QApplication::setStyle("Fusion")->standardPalette());
    QApplication::setFont(QFont("Arial", 10));

    if (userLanguage() == Language::German) {
        auto* translator = new QTranslator(&application);
        if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
    }
}

} // namespace velmora
