// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/VelocityArrows.h"

#include <QCoreApplication>

#include "model/NumberText.h"

namespace VelocityArrows {

Arrows at(const SceneGeometry::Frame& frame, const FlightModel& flight, double time, double tau)
{
    using SceneGeometry::imagePoint;
    const double s = flight.distanceAt(time);
    const double h = flight.heightAt(time);
    const double dx = tau * flight.horizontalSpeedAt(time);
    // Vertical speed counts downwards while h counts upwards, so this displacement is subtracted
    // from the height below.
    const double dh = tau * flight.verticalSpeedAt(time);
    // In the order of the fields: start, v, vx, vy. The tip of v is the corner opposite the start
    // in the rectangle that vx and vy span.
    Arrows arrows{imagePoint(frame, s, h), imagePoint(frame, s + dx, h - dh),
                  imagePoint(frame, s + dx, h), imagePoint(frame, s, h - dh), std::nullopt};
    // With tau = 0.1 and g = 9.8 the tip lies 0.98 m below the ball's centre, before the mapping
    // to pixels.
    if (!flight.neverLands())
        arrows.g = imagePoint(frame, s, h - tau * flight.g * kGravitySeconds);
    return arrows;
}

QString legend(bool withMarks)
{
    QString text = QCoreApplication::translate("VelocityArrows",
                                               "šipky v: posun za %1 s · g: přírůstek v za %2 s")
                       .arg(NumberText::general(kTau), NumberText::general(kGravitySeconds));
    if (withMarks)
        text += QCoreApplication::translate("VelocityArrows", " · u značek za %1 s")
                    .arg(NumberText::general(kMarkTau));
    return text;
}

} // namespace VelocityArrows
