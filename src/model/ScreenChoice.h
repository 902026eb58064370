// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Which screen the program's window belongs on, from the screens' geometries
// in desktop coordinates. Every answer is an index into the list given, or
// -1 for an empty list.
namespace ScreenChoice {

// The screen that holds the point; a point in a gap between screens, or off
// them all, belongs to the nearest one. Where desktops open a new window:
// the screen under the pointer.
int containing(const QList<QRect>& screens, QPoint point);

// The screen after the current one, read left to right as the desktop lies
// (top to bottom where screens are stacked), and from the last one back to
// the first. A screen that shows the same area as the current one (a mirror)
// is not a different place, so it is passed over; with no other place the
// answer is the current screen.
int next(const QList<QRect>& screens, int current);

// Where the window goes when the screen with the geometry `lost` is gone:
// the remaining screen that holds its centre, or the nearest one.
int replacement(const QList<QRect>& remaining, const QRect& lost);

} // namespace ScreenChoice
