// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DragFlight.h"

#include <algorithm>
#include <cmath>

namespace {
// Computes the path of a horizontal launch under gravity and quadratic drag. The constructor steps
// from the muzzle to the ground and stores each state in order of time; at() finds the two states
// around a time and interpolates, taking the slopes from the same rate() the steps used. Without
// gravity only the starting state is stored and at() uses an exact formula instead. A launch from
// the ground line or below also stores just the start, which then counts as the landing.
struct Rate
{
    double x, h, vx, vy;
};

Rate rate(const DragFlight::State& s, double k, double g)
{
    const double drag = k * std::hypot(s.vx, s.vy);
    // Height falls as vy grows, because vy points downwards; hence the minus for h and the plus
    // for g.
    return {s.vx, -s.vy, -drag * s.vx, g - drag * s.vy};
}

DragFlight::State moved(const DragFlight::State& s, const Rate& r, double tau)
{
    return {s.t + tau, s.x + tau * r.x, s.h + tau * r.h, s.vx + tau * r.vx, s.vy + tau * r.vy};
}

// Cubic Hermite between two values with their slopes, at u ∈ [0, 1] of a
// span of length span.
double hermite(double a, double slopeA, double b, double slopeB, double span, double u)
{
    const double u2 = u * u;
    const double u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a + (u3 - 2 * u2 + u) * span * slopeA + (3 * u2 - 2 * u3) * b +
           (u3 - u2) * span * slopeB;
}
} // namespace

DragFlight::State DragFlight::step(const State& from, double k, double g, double tau)
{
    // Four slopes: at the start, twice at the middle and at the end, each found from the one
    // before. The middle ones count double in the mix.
    const Rate r1 = rate(from, k, g);
    const Rate r2 = rate(moved(from, r1, tau / 2), k, g);
    const Rate r3 = rate(moved(from, r2, tau / 2), k, g);
    const Rate r4 = rate(moved(from, r3, tau), k, g);
    const auto mix = [tau](double a, double b, double c, double d) {
        return tau / 6 * (a + 2 * b + 2 * c + d);
    };
    return {from.t + tau, from.x + mix(r1.x, r2.x, r3.x, r4.x),
            from.h + mix(r1.h, r2.h, r3.h, r4.h), from.vx + mix(r1.vx, r2.vx, r3.vx, r4.vx),
            from.vy + mix(r1.vy, r2.vy, r3.vy, r4.vy)};
}

DragFlight::DragFlight(const FlightModel& launch, double dragFactor, double speedChange)
    : m_k(dragFactor), m_g(launch.g)
{
    State state{0.0, 0.0, launch.h0, launch.v0, 0.0};
    m_states.front() = state;
    // landingTime() and landingDistance() are then 0, so without gravity neverLands() has to be
    // asked first.
    if (neverLands() || launch.h0 <= 0.0)
        return;
    for (;;) {
        const double speed = std::hypot(state.vx, state.vy);
        // With k = 0.1 per metre at 50 m/s the limit is 0.005 / 5 = 0.001 s. A ball at rest or
        // without drag takes the longest step, which also avoids dividing by zero.
        const double tau =
            m_k * speed > 0.0 ? std::min(kLongestStep, speedChange / (m_k * speed)) : kLongestStep;
        const State next = step(state, m_k, m_g, tau);
        if (next.h > 0.0) {
            m_states.push_back(next);
            state = next;
            continue;
        }
        // The ground lies within this step: halve its length until the
        // bracket cannot shrink any more.
        double lo = 0.0;
        double hi = tau;
        State landing = next;
        for (;;) {
            const double mid = lo + (hi - lo) / 2;
            // The middle meets an end once no double lies between them, and the search stops
            // there.
            if (mid <= lo || mid >= hi)
                break;
            // Each try starts again from the last state above ground, so only the length of the
            // step varies.
            const State at = step(state, m_k, m_g, mid);
            if (at.h > 0.0) {
                lo = mid;
            } else {
                hi = mid;
                landing = at;
            }
        }
        // The state found may lie a hair below the ground; the stored one is exactly on it.
        landing.h = 0.0;
        m_states.push_back(landing);
        return;
    }
}

DragFlight::State DragFlight::withoutGravity(double time) const
{
    // dvₓ/dt = −k vₓ², solved exactly.
    const State& start = m_states.front();
    // With k = 0.1, a start at 10 m/s and 1 s this is 1: the speed has halved to 5 m/s after ln 2
    // / 0.1, about 6.9 m.
    const double slowing = m_k * start.vx * time;
    const double x = m_k > 0.0 ? std::log1p(slowing) / m_k : start.vx * time;
    return {time, x, start.h, start.vx / (1.0 + slowing), 0.0};
}

DragFlight::State DragFlight::at(double time) const
{
    if (neverLands())
        return withoutGravity(std::max(time, 0.0));
    if (time <= 0.0)
        return m_states.front();
    if (time >= landingTime()) {
        State landed = m_states.back();
        // Place and velocity stay those of the impact; only the time moves on.
        landed.t = time;
        return landed;
    }
    // The time lies strictly between the first and the last state here, so there is a later state
    // and one before it.
    const auto after = std::upper_bound(m_states.cbegin(), m_states.cend(), time,
                                        [](double t, const State& s) { return t < s.t; });
    const State& b = *after;
    const State& a = *(after - 1);
    const double span = b.t - a.t;
    const double u = (time - a.t) / span;
    const Rate ra = rate(a, m_k, m_g);
    const Rate rb = rate(b, m_k, m_g);
    return {time, hermite(a.x, ra.x, b.x, rb.x, span, u), hermite(a.h, ra.h, b.h, rb.h, span, u),
            hermite(a.vx, ra.vx, b.vx, rb.vx, span, u), hermite(a.vy, ra.vy, b.vy, rb.vy, span, u)};
}
