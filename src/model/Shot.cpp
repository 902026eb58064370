/*
 * Passes a shot's events through the transition table and samples the flight before each time
 * step, so the first tick after firing reports time zero.
 */
#include "model/Shot.h"

void Shot::fire()
{
    apply(ShotEvent::Fire);
    m_flight.t = 0.0;
}

void Shot::togglePause()
{
    apply(ShotEvent::Pause);
}

void Shot::reset()
{
    apply(ShotEvent::Reset);
}

TickSample Shot::tick()
{
    TickSample sample{m_flight.flightDistance(), m_flight.flightHeight(), false, m_flight.t};
    sample.landed = FlightModel::hasLanded(sample.h);
    if (sample.landed)
        apply(ShotEvent::Land);
    m_flight.advance();
    return sample;
}
