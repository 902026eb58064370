// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/LaunchParameters.h"

#include <QString>

// The horizontal launch from a height without air resistance: constant speed
// sideways, uniform acceleration downwards. Values are SI units.
struct FlightModel
{
    double h0 = 0.0; // launch height above the ground line, m
    double v0 = 0.0; // horizontal launch speed, m/s
    double g = 0.0;  // gravitational acceleration, m/s²
    double t = 0.0;  // simulated time since the shot began, s
    // Simulated time added per tick, s; at first the animation speed's starting step.
    double dt = LaunchParameters::timeStep(LaunchParameters::animationSpeed.start);

    // Horizontal distance from the launch point at time t (default: now).
    double distanceAt(double time) const;
    double flightDistance() const { return distanceAt(t); }
    // Height above the ground line at time t (default: now). A ball dropped
    // from the muzzle at the moment of firing stands at this height too.
    double heightAt(double time) const;
    double flightHeight() const { return heightAt(t); }
    // A ball dropped from the muzzle at the moment of firing: it falls as the
    // fired ball does, and lies on the ground line from the tick that finds
    // the fired ball landed.
    double droppedHeightAt(double time) const;
    // A height of exactly zero is still in flight.
    static bool hasLanded(double height) { return height < 0.0; }

    // The velocity's components at time t: vₓ stays v₀; v_y is counted
    // downwards, as a pupil writes v_y = g·t.
    double horizontalSpeedAt(double time) const;
    double verticalSpeedAt(double time) const;
    // |v| = √(vₓ² + v_y²).
    double speedAt(double time) const;

    bool neverLands() const { return g == 0.0; }
    double landingTime() const;
    double landingDistance() const;
    // Speed and angle below the horizontal at the landing.
    double impactSpeed() const;
    double impactAngleDegrees() const;

    // Called once per tick, after that tick's position has been used.
    void advance() { t = dt + t; }

    // The launch's values as their labels show them ("6,00 m").
    QString heightText() const { return LaunchParameters::height.text(h0); }
    QString speedText() const { return LaunchParameters::speed.text(v0); }
    QString gravityText() const { return LaunchParameters::gravity.text(g); }
    QString rangeText() const;
};
