#include "model/FlightModel.h"

#include "model/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

double FlightModel::sliderValue(int position)
{
    return position * 0.1;
}

double FlightModel::timeStep(int speedPosition)
{
    // Single precision on purpose: the stored steps have always been these
    // floats, and the landing tick of a shot depends on their exact value.
    static constexpr std::array<float, 3> steps{0.001f, 0.01f, 0.1f};
    const auto index = std::clamp<int>(speedPosition, 0, int(steps.size()) - 1);
    return double(steps[std::size_t(index)]);
}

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
    const double height = heightAt(time);
    return hasLanded(height) ? 0.0 : height;
}

double FlightModel::landingTime() const
{
    return std::sqrt((2 * h0) / g);
}

double FlightModel::landingDistance() const
{
    return landingTime() * v0;
}

double FlightModel::impactSpeed() const
{
    return std::sqrt(v0 * v0 + 2 * g * h0);
}

double FlightModel::impactAngleDegrees() const
{
    return std::atan2(std::sqrt(2 * g * h0), v0) * 180.0 / std::numbers::pi;
}

QString FlightModel::heightText() const
{
    return NumberText::fixed2(h0) + QStringLiteral(" m");
}

QString FlightModel::speedText() const
{
    return NumberText::fixed2(v0) + QStringLiteral(" m/s");
}

QString FlightModel::gravityText() const
{
    // The exponent of m/s² is a label of its own beside this text.
    return NumberText::fixed2(g) + QStringLiteral(" m/s");
}

QString FlightModel::rangeText() const
{
    if (neverLands())
        return QStringLiteral("Nikdy nedopadne");
    return QStringLiteral("Dolet: s = ") + NumberText::fixed2(landingDistance()) +
           QStringLiteral(" m");
}
