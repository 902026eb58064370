// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FlightModel.h"

#include <vector>

// The horizontal launch with quadratic air resistance, a = −k |v| v + g:
// no formula gives its range, so the flight is integrated once, when the
// shot is fired, and every later question (where is the ball at this tick,
// where does it land) reads the stored trajectory without allocating.
//
// Classic fourth-order Runge–Kutta with a step that keeps the relative
// change of the velocity by drag per step at `speedChange` (k |v| τ), and
// never longer than kLongestStep; between steps the positions and
// velocities are cubic Hermite curves through the stored values and their
// derivatives. The landing is found by bisection of one step's length, to
// the last bit of the time. Without gravity the ball never lands: it slows
// down sideways as x = ln(1 + k v₀ t) / k says.
class DragFlight
{
public:
    static constexpr double kLongestStep = 0.01;  // s
    static constexpr double kSpeedChange = 0.005; // k |v| τ per step

    struct State
    {
        double t = 0.0;  // s since firing
        double x = 0.0;  // m from the launch point
        double h = 0.0;  // m above the ground line
        double vx = 0.0; // m/s
        double vy = 0.0; // m/s, downwards as a pupil writes it
    };

    DragFlight() = default;
    // dragFactor is k = ρ C_d A / (2m), per metre; zero flies as in vacuum.
    DragFlight(const FlightModel& launch, double dragFactor, double speedChange = kSpeedChange);

    bool neverLands() const { return m_g == 0.0; }
    double landingTime() const { return m_states.back().t; }
    double landingDistance() const { return m_states.back().x; }

    // The state at any time; after the landing, the landing's.
    State at(double time) const;
    // The integrator's own steps, from the muzzle to the landing.
    const std::vector<State>& steps() const { return m_states; }

    // One Runge–Kutta step of length tau.
    static State step(const State& from, double dragFactor, double g, double tau);

private:
    State withoutGravity(double time) const;

    double m_k = 0.0;
    double m_g = 0.0;
    std::vector<State> m_states{State{}};
};
