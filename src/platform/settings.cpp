#include "platform/settings.h"

#include "platform/failure.h"

#include <QSettings>
#include <QStandardPaths>

namespace velmora {
namespace {

QSettings storeOf(const Setting& setting) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QSettings(folder + '/' + setting.application + ".conf", QSettings::IniFormat);
}

QString nameOf(const Setting& setting) {
    return QString(setting.section) + '/' + setting.key;
}

} // namespace

QString Setting::read() const {
    return storeOf(*this).value(nameOf(*this)).toString();
}

void Setting::write(const QString& value) const {
    QSettings store = storeOf(*this);
    store.setValue(nameOf(*this), value);
    store.sync();
    if (store.status() != QSettings::NoError)
        throw Failure(Error::FileAccess, store.fileName());
}

} // namespace velmora
