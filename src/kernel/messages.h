#pragma once

#include "platform/refusal.h"
#include "store/record.h"

namespace velmora {

/// The title of the kernel's messages and questions.
inline constexpr const char* evaluateTitle = "Auswerten";

/// Ends the calculation with a message.
[[noreturn]] inline void refuse(const QString& reason) {
    throw Refusal({.title = evaluateTitle, .text = reason});
}

inline QString onSide(Side side) {
    return side == Side::Left ? " auf der linken Seite" : " auf der rechten Seite";
}

/// A distribution as the subject of a sentence.
inline QString subject(Distribution key) {
    return QString(isActive(key) ? "Die aktive" : "Die passive") + " Erddruckverteilung" + onSide(sideOf(key));
}

} // namespace velmora
