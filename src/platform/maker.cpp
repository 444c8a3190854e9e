#include "platform/maker.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

namespace velmora {

QString makerText(const QString& key, Language language) {
    const QString installed = QCoreApplication::applicationDirPath() + "/maker.ini";
    const QSettings file(QFile::exists(installed) ? installed : ":/platform/maker.ini", QSettings::IniFormat);
    const QString suffix = Bilingual{".de", ".en"}.in(language);
    // Qt takes a text with commas for a list.
    return file.value(key + suffix, file.value(key)).toStringList().join(", ");
}

} // namespace velmora
