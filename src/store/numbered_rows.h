#pragma once

#include "platform/database/connection.h"
#include "platform/failure.h"
#include "platform/numbers.h"

namespace velmora {

/// The element that the row's first column numbers, in a list grown to hold it. A negative number throws
/// `Error::OutOfRange`: a damaged file can hold one as text, which passes a condition such as `[I1]>=0`.
template <typename T>
T& numbered(std::vector<T>& list, const Cursor& row) {
    const std::int16_t signedNumber = toInt16(row.integer(0));
    if (signedNumber < 0)
        throw Failure(Error::OutOfRange);
    const auto number = static_cast<std::size_t>(signedNumber);
    if (number >= list.size())
        list.resize(number + 1);
    return list[number];
}

} // namespace velmora
