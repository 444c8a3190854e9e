/*
 * Both answers are read afresh from Qt's default locale, with nothing kept between calls.
 */
#include "platform/locale.h"

#include <QLocale>

namespace velmora {

Language userLanguage() {
    return QLocale().language() == QLocale::English ? Language::English : Language::German;
}

QString decimalSeparator() {
    return QLocale().decimalPoint();
}

} // namespace velmora
