// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FlightModel.h"
#include "model/SceneGeometry.h"

#include <QPointF>
#include <QString>

#include <optional>

// Arrows for the velocity and gravity at a point of a flight, in image
// coordinates. The picture's axes have different scales, so a velocity is
// drawn as the ball's displacement in a stated time at that velocity, through
// the scene's one mapping: the v arrow then lies along the trail's tangent.
namespace VelocityArrows {

// At the default shot's landing vₓ is 24 px and v_y 43 px long at 1×.
inline constexpr double kTau = 0.1; // s
// The marks' small arrows, half as long, leave room between the marks.
inline constexpr double kMarkTau = kTau / 2;
// g is drawn as the change of velocity in a second, at the arrows' scale:
// the v_y arrow grows by as much each second.
inline constexpr double kGravitySeconds = 1.0;

struct Arrows
{
    QPointF start; // the ball's centre
    QPointF v;     // the tips
    QPointF vx;
    QPointF vy;
    std::optional<QPointF> g; // none without gravity
};

// The arrows at time t of the flight, each tau seconds of displacement long.
Arrows at(const SceneGeometry::Frame& frame, const FlightModel& flight, double time,
          double tau = kTau);

// The scale the legend states.
QString legend(bool withMarks);

} // namespace VelocityArrows
