#pragma once

#include "platform/user.h"

#include <exception>

namespace velmora {

/// Input with which a routine cannot go on. A `Guard` shows the box, which says why, and ends the routine.
struct Refusal : std::exception {
    explicit Refusal(Box reason) : box(std::move(reason)) {}

    Box box;
};

} // namespace velmora
