/*
 * Makes failed expectations readable for the program's own types, and turns a thrown Failure into
 * a value that a test can compare.
 */
#pragma once

// What every test file includes.

#include "platform/failure.h"
#include "support/test_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

// Outside the namespace below, because GoogleTest finds PrintTo by argument-dependent lookup, and
// QString is global.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace velmora {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isNull() ? "null" : value.toText().toStdString()) << " (type " << value.variant().index() << ')';
}

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << box.title.toStdString() << ": " << box.text.toStdString();
}

/// The error that `action` throws, if any.
template <typename Action>
std::optional<Error> errorOf(Action&& action) {
    // Other exceptions pass through and fail the test.
    try {
        action();
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.error();
    }
}

} // namespace velmora
