// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

class QPainterPath;

// Lines that move or grow on every tick are filled as outlines, never
// stroked: the raster engine strokes a line differently under different
// clips, and a tick repaints only a few small patches, so a line repainted
// in part would not match what is left of it. A straight line with flat
// ends is a rectangle, so its outline is built here rather than by a
// general stroker every tick.
namespace BarOutline {

// Adds the rectangle of a line from one point to another, width wide, to
// path. Every rectangle runs the same way round: filled with the winding
// rule, those that overlap at a bend stay filled.
void add(QPainterPath& path, QPointF from, QPointF to, qreal width);

} // namespace BarOutline
