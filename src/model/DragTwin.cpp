// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DragTwin.h"

DragTwin::DragTwin(const FlightModel& launch, int ball)
    : m_ball(ball), m_flight(launch, DragBalls::kAll.at(ball).dragFactor())
{}

TickSample DragTwin::tick(double dt)
{
    const DragFlight::State state = m_flight.at(m_t);
    TickSample sample{state.x, state.h, false, m_t};
    sample.landed = !m_flight.neverLands() && m_t > m_flight.landingTime();
    m_landed = sample.landed;
    m_shown = m_t;
    // As the shot's own clock adds its step, so that both read the same times.
    m_t = dt + m_t;
    return sample;
}
