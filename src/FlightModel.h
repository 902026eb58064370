#pragma once

#include <QString>

// The horizontal launch from a height without air resistance: constant speed
// sideways, uniform acceleration downwards. Values are SI units; the member
// names are the ones the window's handlers have always used.
class FlightModel
{
public:
    double dblH0 = 0.0;         // launch height above the ground line, m
    double dblV0 = 0.0;         // horizontal launch speed, m/s
    double dblG = 0.0;          // gravitational acceleration, m/s²
    double dblT = 0.0;          // simulated time since the shot began, s
    double dblDt = timeStep(1); // simulated time added per tick, s

    // A slider position as a physical value: position × 0.1.
    static double sliderValue(int position);
    // The time step for an animation-speed position 0, 1 or 2: 0.001, 0.01
    // or 0.1 s, each the single-precision constant widened to double.
    static double timeStep(int speedPosition);

    // Horizontal distance from the launch point at dblT.
    double flightDistance() const;
    // Height above the ground line at dblT.
    double flightHeight() const;
    // A height of exactly zero is still in flight.
    static bool hasLanded(double height) { return height < 0.0; }

    bool neverLands() const { return dblG == 0.0; }
    double landingTime() const;
    double landingDistance() const;

    // Called once per tick, after that tick's position has been used.
    void advance() { dblT = dblDt + dblT; }

    QString heightText() const;
    QString speedText() const;
    QString gravityText() const;
    QString rangeText() const;
};
