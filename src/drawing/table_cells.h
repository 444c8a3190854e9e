#pragma once

#include "drawing/table_matrix.h"
#include "platform/gui/surface.h"

#include <array>

// What a table makes of the values in its cells.

namespace velmora {

/// The text of a cell. A number, or a text that reads as one, follows the pattern if there is one. No value is blank.
QString cellText(const Value& cell, const QString& pattern = {});

/// How far left of its cell's centre a text starts, so that all texts of one pattern line up on the locale's decimal
/// separator. The separator stands the further right, the later the point stands in the pattern.
/// An empty pattern throws `Error::DivisionByZero`.
double decimalLead(const Surface& surface, const QString& text, const QString& pattern, double room);

/// Draws the marker whose code is in the cell, in the colour of that code: a `PointMarker`, or 7 for a single point.
void SYMBOL(Surface& surface, QPointF centre, const Value& cell);

/// Mean, standard deviation and coefficient of variation.
using Statistics = std::array<Value, 3>;

/// The statistics of a column; "-" for all three when a cell is 0 or has no value. A mean of 0 and a text that is no
/// number throw.
Statistics STATISTIK(const TABELLENMATRIX& cells, int column);

} // namespace velmora
