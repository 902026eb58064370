// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>

// A ball flying through still air: quadratic drag F = ½ ρ C_d A v² against
// its velocity, with the air's density and a smooth sphere's drag
// coefficient held constant, as a school estimate does.
struct DragBall
{
    static constexpr double kAirDensity = 1.2;       // ρ, kg/m³
    static constexpr double kDragCoefficient = 0.47; // C_d of a sphere

    const char* name; // Czech, as the menu and the legend say it
    double mass;      // kg
    double diameter;  // m

    // k in a = −k |v| v: ρ C_d A / (2m), per metre.
    double dragFactor() const;
    // The speed at which drag holds gravity: √(2mg / (ρ C_d A)).
    double terminalSpeed(double g) const;

    // "4,12 kg" or "57 g"; "10 cm"; in the user's number format.
    QString massText() const;
    QString diameterText() const;
    // "litinová dělová koule, 4,12 kg, Ø 10 cm"
    QString description() const;
    // The name in the program's language.
    QString displayName() const;
};

namespace DragBalls {

// The menu's order; the first is the default.
inline constexpr std::array<DragBall, 3> kAll{{
    {QT_TRANSLATE_NOOP("DragBall", "litinová dělová koule"), 4.12, 0.10},
    {QT_TRANSLATE_NOOP("DragBall", "tenisový míček"), 0.057, 0.067},
    {QT_TRANSLATE_NOOP("DragBall", "pingpongový míček"), 0.0027, 0.04},
}};
inline constexpr int kDefault = 0;

// "Odpor vzduchu: litinová dělová koule, 4,12 kg, Ø 10 cm (ρ = 1,2 kg/m³,
// C_d = 0,47)"
QString legend(const DragBall& ball);
// Several balls' descriptions, each perhaps followed by the trails it flew
// in, in one legend.
QString legend(const QStringList& balls);

} // namespace DragBalls
