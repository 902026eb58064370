// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LaunchParameters.h"

#include "model/NumberText.h"

#include <QCoreApplication>

#include <algorithm>

namespace LaunchParameters {

namespace {

// Clamps first and then counts from the minimum, so position 7 on a range of 0 to 2 picks the last
// choice. The parameter needs one choice for every position from minimum to maximum.
const Choice& choiceAt(const Parameter& parameter, int position)
{
    const int index =
        std::clamp(position, parameter.minimum, parameter.maximum) - parameter.minimum;
    return parameter.choices[std::size_t(index)];
}

} // namespace

QString Parameter::displayName() const
{
    return QCoreApplication::translate("LaunchParameters", name);
}

double Parameter::value(int position) const
{
    // Choices take precedence and perPosition is then ignored; otherwise position 98 at 0.1 gives
    // 9.8.
    if (!choices.empty())
        return choiceAt(*this, position).value;
    return position * perPosition;
}

QString Parameter::text(double value) const
{
    QString shown = NumberText::fixed(value, decimals);
    if (!unit.isEmpty()) {
        shown += QLatin1Char(' ');
        shown += unit;
    }
    return shown;
}

QString Parameter::spoken(int position) const
{
    if (!choices.empty())
        return QCoreApplication::translate("LaunchParameters", choiceAt(*this, position).spoken);
    // The exponent joins the unit without a space, "m/s" and "²" making "m/s²".
    QString said = text(value(position));
    said += exponent;
    return said;
}

double timeStep(int speedPosition)
{
    // Widening keeps the float's own value: 0.01f becomes about 0.00999999978, not the double
    // 0.01.
    return double(choiceAt(animationSpeed, speedPosition).timeStep);
}

} // namespace LaunchParameters
