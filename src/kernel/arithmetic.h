#pragma once

#include "store/record.h"

// Every formula of the kernel is evaluated in double precision and rounded once, by `toSingle`, when it is stored.

namespace velmora {

/// π/180 in single precision.
inline constexpr double radiansPerDegree = 0.017453292f;

/// The value at `X` of the straight line through (`X1`, `Y1`) and (`X2`, `Y2`).
float LININT(float X1, float X2, float X, float Y1, float Y2);

/// The pressure at a depth between two neighbouring points.
Pressure interpolate(const PressurePoint& upper, const PressurePoint& lower, float depth);

} // namespace velmora
