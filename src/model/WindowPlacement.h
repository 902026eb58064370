// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace WindowPlacement {

// Where a window of the given size goes on an area: centred, except that on
// an area smaller than the window its top-left corner stays on the area,
// where the title and the controls begin.
QPoint centred(QSize window, QSize area);

// What a tool window beside the simulation must respect, in the desktop's
// coordinates: the screen's available area, the simulation window, its
// picture, and what the teacher must always see and reach there (the
// controls and the range).
struct Room
{
    QRect available;
    QRect simulation;
    QRect scene;
    QList<QRect> keepFree;
};

// Space left between the tool window and the simulation or its controls.
inline constexpr int kGap = 8;

// The tool window's frame rectangle: beside the simulation where the screen
// has room for the wanted size; otherwise over the picture's upper left
// where that is clear of the controls; otherwise as large as it can be,
// down to the minimum, wherever that leaves the most of it. Always on the
// available area and clear of the rectangles to keep free, unless even the
// minimum fits nowhere.
QRect besideSimulation(const Room& room, QSize wanted, QSize minimum);

// A place the teacher gave the window, kept as far as it is on the
// available area: moved onto it, and no larger than it.
QRect keptOn(const QRect& available, QPoint topLeft, QSize wanted);

} // namespace WindowPlacement
