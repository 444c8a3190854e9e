#pragma once

#include "kernel/clsBERECHNEN.h"
#include "store/record_io.h"
#include "support/testing.h"

namespace velmora {

/// Horizontal pressure that grows from 0 at `top` by `gradient` for each metre down to `bottom`.
inline PressureLine triangle(float top, float bottom, float gradient) {
    const Pressure deepest{gradient * (bottom - top), 0};
    return {{.depth = top}, {bottom, deepest, deepest}};
}

inline PressureLine uniform(float top, float bottom, Pressure pressure) {
    return {{top, pressure, pressure}, {bottom, pressure, pressure}};
}

/// The weight of the wall of `levelGround`, A·γ, in kN/m: the least that its limits allow.
inline constexpr double ownWeight = 0.1 * 5;

/// A light wall, 6 m deep with the pivot at 4 m, in 10 m of ground with gradients of 3 (active) and 10 (passive).
inline RecordInput levelGround() {
    return {
        .body = {.B = 1, .L = 1, .A = 0.1f, .GA = 5},
        .loads = {.V = 100, .H = 50},
        .earth = {triangle(0, 10, -3), triangle(0, 10, -10), triangle(0, 10, 3), triangle(0, 10, 10)},
        .settings = {.DE = 45,
                     .H0 = 6,
                     .HD = 1,
                     .DELH = 1,
                     .H2 = 2,
                     .DELH2 = 0.5f,
                     .KAA1 = 1,
                     .KAA2 = 1,
                     .KAP1 = 1,
                     .KAP2 = 1,
                     .DEZMAX = 0.1f},
    };
}

/// Stores a record, calculates it and reads the result tables.
struct Calculation : TestRun {
    explicit Calculation(const RecordInput& input, std::deque<Answer> answers = {}) {
        user.answers = std::move(answers);
        resetResultHeader(db, addRecord(db, "TEST", "", input));
        again();
    }

    bool again() { return succeeded = clsBERECHNEN(run, progress).BERECHNUNG(); }

    double number(const QString& sql) { return db.query(sql).at(0).at(0).toDouble(); }
    double depth() { return number("SELECT HH FROM A1"); }
    double pivotHeight() { return number("SELECT H2 FROM A1"); }
    /// A column of `A4` at the toe.
    double toe(const QString& column) { return number("SELECT " + column + " FROM A4 ORDER BY I1 DESC"); }
    /// The sum of a column of `A3` on one side.
    double force(const QString& column, Side side) {
        return number("SELECT sum(" + column + ") FROM A3 WHERE K=" + Value(side).toText());
    }

    bool succeeded = false;
};

} // namespace velmora
