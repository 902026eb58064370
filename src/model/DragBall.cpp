// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DragBall.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <numbers>

namespace {
// Three significant digits say each of the balls as its maker does:
// 4,12 kg, 57 g, 2,7 g, 6,7 cm.
QString significant(double value)
{
    QLocale locale;
    // Keeps the user's other number options and only drops the thousands separator.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 3);
}

double crossSection(double diameter)
{
    // The area of a circle from its diameter: 0.10 m gives about 0.00785 m².
    return std::numbers::pi * diameter * diameter / 4.0;
}
} // namespace

double DragBall::dragFactor() const
{
    // For 4.12 kg and 0.10 m this comes to about 0.00054 per metre.
    return kAirDensity * kDragCoefficient * crossSection(diameter) / (2.0 * mass);
}

double DragBall::terminalSpeed(double g) const
{
    // The same as √(g / dragFactor()); the ball above reaches about 135 m/s at g = 9.81.
    return std::sqrt(2.0 * mass * g / (kAirDensity * kDragCoefficient * crossSection(diameter)));
}

QString DragBall::massText() const
{
    // Below one kilogram the text changes to grams: 0.057 becomes 57 g.
    if (mass < 1.0)
        return significant(mass * 1000.0) + QStringLiteral(" g");
    return significant(mass) + QStringLiteral(" kg");
}

QString DragBall::diameterText() const
{
    return significant(diameter * 100.0) + QStringLiteral(" cm");
}

QString DragBall::displayName() const
{
    // The Czech name is the lookup key, and is itself the result when no translation is found.
    return QCoreApplication::translate("DragBall", name);
}

QString DragBall::description() const
{
    return QStringLiteral("%1, %2, Ø %3").arg(displayName(), massText(), diameterText());
}

namespace DragBalls {

QString legend(const DragBall& ball)
{
    return legend(QStringList{ball.description()});
}

QString legend(const QStringList& balls)
{
    // One arg() call fills all three places at once, so a percent sign and digit inside a ball's
    // text would not be replaced.
    return QCoreApplication::translate("DragBall", "Odpor vzduchu: %1 (ρ = %2 kg/m³, C_d = %3)")
        .arg(balls.join(QStringLiteral("; ")), significant(DragBall::kAirDensity),
             significant(DragBall::kDragCoefficient));
}

} // namespace DragBalls
