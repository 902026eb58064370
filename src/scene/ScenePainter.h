// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SceneGeometry.h"

#include <QColor>

class Canvas;

// Draws the scene onto a canvas, which may hold any image: the grid and the
// axes behind the shots, and the trails the shots leave. Every position comes
// from the frame's metres-to-pixels mapping.
namespace ScenePainter {

// The colour of trail 0 … 4, in order of use.
QColor trailColour(int index);

// Clears the whole picture, trails included, to the background colour and
// draws the grid, one line a metre upwards and one every tickDistance metres
// to the right, and the two axes.
void drawBackground(Canvas& canvas, const SceneGeometry::Frame& frame, double tickDistance,
                    QColor background);

// A new trail begins at the muzzle, h0 above the origin.
void startTrail(Canvas& canvas, const SceneGeometry::Frame& frame, double h0);
// The trail goes on to the point (s, h), inside the area trails may use.
void extendTrail(Canvas& canvas, const SceneGeometry::Frame& frame, int colourIndex, double s,
                 double h);

} // namespace ScenePainter
