#pragma once

#include "platform/database/connection.h"
#include "platform/numbers.h"

namespace velmora {

/// The element that the row's first column numbers, in a list grown to hold it.
template <typename T>
T& numbered(std::vector<T>& list, const Cursor& row) {
    const std::size_t number = toInt16(row.integer(0));
    if (number >= list.size())
        list.resize(number + 1);
    return list[number];
}

} // namespace velmora
