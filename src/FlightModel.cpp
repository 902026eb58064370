#include "FlightModel.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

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

double FlightModel::flightDistance() const
{
    return dblV0 * dblT;
}

double FlightModel::flightHeight() const
{
    return dblH0 - ((0.5 * dblG) * dblT) * dblT;
}

double FlightModel::landingTime() const
{
    return std::sqrt((2 * dblH0) / dblG);
}

double FlightModel::landingDistance() const
{
    return landingTime() * dblV0;
}

QString FlightModel::heightText() const
{
    return NumberText::fixed2(dblH0) + QStringLiteral(" m");
}

QString FlightModel::speedText() const
{
    return NumberText::fixed2(dblV0) + QStringLiteral(" m/s");
}

QString FlightModel::gravityText() const
{
    // The exponent of m/s² is a label of its own beside this text.
    return NumberText::fixed2(dblG) + QStringLiteral(" m/s");
}

QString FlightModel::rangeText() const
{
    if (neverLands())
        return QStringLiteral("Nikdy nedopadne");
    return QStringLiteral("Dolet: s = ") + NumberText::fixed2(landingDistance()) +
           QStringLiteral(" m");
}
