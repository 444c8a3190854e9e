#pragma once

namespace velmora {

/// Switches the warning beep of this program, which is on at first. The desktop's own setting is never touched.
void setWarningBeep(bool on);

/// Sounds the beep unless it is switched off.
void warningBeep();

} // namespace velmora
