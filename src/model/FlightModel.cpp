// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FlightModel.h"

#include <QCoreApplication>

#include "model/NumberText.h"

#include <cmath>
#include <numbers>

double FlightModel::distanceAt(double time) const
{
    return v0 * time;
}

double FlightModel::heightAt(double time) const
{
    return h0 - ((0.5 * g) * time) * time;
}

double FlightModel::droppedHeightAt(double time) const
{
    // Only a height below zero is replaced, so the dropped ball keeps its computed height up to
    // and including exactly zero and never shows under the ground line.
    const double height = heightAt(time);
    return hasLanded(height) ? 0.0 : height;
}

// No force acts sideways.
double FlightModel::horizontalSpeedAt(double) const
{
    return v0;
}

double FlightModel::verticalSpeedAt(double time) const
{
    return g * time;
}

double FlightModel::speedAt(double time) const
{
    return std::hypot(horizontalSpeedAt(time), verticalSpeedAt(time));
}

double FlightModel::landingTime() const
{
    // From h₀ = g·t²/2: 6 m at 9.8 m/s² takes about 1.107 s, and at 200 m/s the range is 221.31 m.
    // With g = 0 this divides by zero, so ask neverLands() first.
    return std::sqrt((2 * h0) / g);
}

double FlightModel::landingDistance() const
{
    return landingTime() * v0;
}

double FlightModel::impactSpeed() const
{
    // From the conservation of energy, without the landing time, so g = 0 simply gives v₀.
    return std::sqrt(v0 * v0 + 2 * g * h0);
}

double FlightModel::impactAngleDegrees() const
{
    return std::atan2(std::sqrt(2 * g * h0), v0) * 180.0 / std::numbers::pi;
}

QString FlightModel::rangeText() const
{
    if (neverLands())
        return QCoreApplication::translate("FlightModel", "Nikdy nedopadne");
    return QCoreApplication::translate("FlightModel", "Dolet: s = ") +
           NumberText::fixed2(landingDistance()) + QStringLiteral(" m");
}
