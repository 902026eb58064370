// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DragBall.h"
#include "model/DragFlight.h"
#include "model/Shot.h"

// A shot's twin with air resistance: the same launch, the chosen ball, its
// trajectory computed at firing, and its own clock that moves on by the
// shot's time step on the shot's ticks, so that both stand at the same
// simulated time on every tick.
class DragTwin
{
public:
    DragTwin(const FlightModel& launch, int ball);

    int ball() const { return m_ball; }
    const DragFlight& flight() const { return m_flight; }
    bool flying() const { return !m_landed; }
    // The time of the position the last tick showed.
    double time() const { return m_shown; }

    // The position at the current time, then time moves on by dt. The tick
    // past the landing time lands it, as a shot lands on the first tick
    // below the ground.
    TickSample tick(double dt);

private:
    int m_ball;
    DragFlight m_flight;
    double m_t = 0.0;
    double m_shown = 0.0;
    bool m_landed = false;
};
