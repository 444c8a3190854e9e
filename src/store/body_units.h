#pragma once

#include "store/record.h"

#include <QString>

namespace velmora {

/// The values whose unit depends on the body: a wall is reckoned per metre of its length, a pile as a whole.
enum class Action { Force, Moment };

/// The unit in brackets, as the tables and axes of the document show it.
constexpr const char* unitOf(Action action, Method BVERF) {
    const bool perMetre = BVERF == Method::Wall;
    if (action == Action::Force)
        return perMetre ? "[kN/m]" : "[kN]";
    return perMetre ? "[kNm/m]" : "[kNm]";
}

/// A symbol with its unit, such as "V [kN/m]".
inline QString labelOf(const char* symbol, Action action, Method BVERF) {
    return QString("%1 %2").arg(symbol, unitOf(action, BVERF));
}

} // namespace velmora
