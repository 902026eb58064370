// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FlightModel.h"
#include "model/Language.h"
#include "model/SceneGeometry.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <utility>

// Reading a trail at a point: the time is found on the model's trajectory,
// through the scene's one mapping, not among the trail's pixels; every
// number of the reading is the model's at that time.
namespace TrailProbe {

struct Reading
{
    double t = 0.0;  // s since firing
    double x = 0.0;  // m from the launch point
    double h = 0.0;  // m above the ground line
    double vx = 0.0; // m/s
    double vy = 0.0; // m/s, downwards
    double v = 0.0;  // m/s
};

Reading readingAt(const FlightModel& flight, double time);
// "t = 0,52 s · x = 104,00 m · h = 4,68 m · vₓ = 200,00 m/s · v_y = 5,10 m/s
// · v ≐ 200,07 m/s", in the user's number format.
QString text(const Reading& reading);

// Readings for a spreadsheet, as the shot table copies its rows: a header
// row, then a row a reading led by its shot's number, tabs between the
// fields, the language's decimal separator (SpreadsheetFormat), "\n" after
// each row.
QString tabSeparated(const QList<std::pair<int, Reading>>& readings,
                     Language language = Language::Czech);

// The time in [0, end] whose image point lies nearest to the given point,
// nearest in image pixels, as the eye judges it on the picture.
double nearestTime(const SceneGeometry::Frame& frame, const FlightModel& flight, double end,
                   QPointF point);
// Image pixels between the point and the trail's point at that time.
double pixelDistance(const SceneGeometry::Frame& frame, const FlightModel& flight, double time,
                     QPointF point);

// One step of the given interval along [0, end] from a time, forwards
// (direction 1) or backwards (-1), onto the interval's multiples: from
// 0,37 s by 0,1 s that is 0,4 s forwards and 0,3 s backwards. The end itself
// is the last stop forwards.
double steppedTime(double from, double interval, double end, int direction);

} // namespace TrailProbe
