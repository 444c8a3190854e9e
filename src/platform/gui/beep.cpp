/*
 * Keeps the switch as a property of the application object, stored inverted so that an unset
 * property means on.
 */
#include "platform/gui/beep.h"

#include <QApplication>
#include <QVariant>

namespace velmora {
namespace {

constexpr const char* silentProperty = "warningBeepOff";

} // namespace

void setWarningBeep(bool on) {
    qApp->setProperty(silentProperty, !on);
}

void warningBeep() {
    if (!qApp->property(silentProperty).toBool())
        QApplication::beep();
}

} // namespace velmora
