// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SceneGeometry.h"
#include "model/ShotLog.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the boxes drawn over the picture (the worked solution, the legend,
// a prediction's result, the captions) go so that the class still sees what
// they explain: never over a landing point, a time mark or the ball, and
// over as little of a trail as the room allows. Each box has a preferred
// place and moves from it only as far as it must.
namespace OverlayPlacement {

// What the boxes should leave uncovered, in picture coordinates.
struct KeepClear
{
    QList<QRect> marks;  // landing points, time marks, the ball, other boxes: never covered
    QList<QPoint> trail; // points along the trails: covered as little as possible
};

// The trails in the picture: each shot on screen, followed from the muzzle
// to its landing or to where it leaves the picture, its landing point (the
// landed ball's box) and its time marks. `ballSize` is the fired ball's.
KeepClear ofTrails(const SceneGeometry::Frame& frame, const QList<LoggedShot>& shots,
                   int pictureWidth, QSize ballSize);

// The place for a box of the preferred rectangle's size inside `room`: the
// nearest to the preferred place, in steps of `step` pixels, that covers no
// mark and the fewest trail points. Where every place covers a mark, the
// one covering fewest. The preferred place itself when it covers nothing.
QRect place(const QRect& preferred, const QRect& room, const KeepClear& keep, int step = 6);

} // namespace OverlayPlacement
