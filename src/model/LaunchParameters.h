// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The quantities the user sets with the window's sliders: what each slider's
// positions stand for and how a value is shown and read aloud. The sliders'
// ranges and steps, the value labels and what screen readers say all come
// from this one table.
namespace LaunchParameters {

// One setting of a slider that picks from a few named ones.
struct Choice
{
    double value;       // what screen readers report: the animation's speed × real time
    float timeStep;     // simulated seconds per tick
    const char* spoken; // "skutečná rychlost", translated when said
};

struct Parameter
{
    const char* name;     // as screen readers say it: "Výška h₀", translated
    QStringView unit;     // after the number, separated by a space: "m/s"
    QStringView exponent; // of the unit; the window shows it as a label of its own
    // Slider positions; a position is worth `perPosition` units.
    int minimum;
    int maximum;
    int start;
    int singleStep;
    int pageStep;
    int tickInterval;
    double perPosition;
    int decimals;
    // When not empty, the positions minimum… pick these instead.
    std::span<const Choice> choices{};

    // The name in the program's language.
    QString displayName() const;
    // The value a slider position stands for: position × perPosition, or the
    // choice at the position (held within the range).
    double value(int position) const;
    // The value as its label shows it: "9,80 m/s", with the locale's decimal
    // separator. The exponent is left to a label of its own.
    QString text(double value) const;
    // What screen readers say at the position: "9,80 m/s²", or the choice's
    // words.
    QString spoken(int position) const;
};

inline constexpr Parameter height{
    .name = QT_TRANSLATE_NOOP("LaunchParameters", "Výška h₀"),
    .unit = u"m",
    .exponent = {},
    .minimum = 1,
    .maximum = 100,
    .start = 60,
    .singleStep = 1,
    .pageStep = 2,
    .tickInterval = 10,
    .perPosition = 0.1,
    .decimals = 2,
};

inline constexpr Parameter speed{
    .name = QT_TRANSLATE_NOOP("LaunchParameters", "Rychlost v₀"),
    .unit = u"m/s",
    .exponent = {},
    .minimum = 1500,
    .maximum = 3000,
    .start = 2000,
    .singleStep = 1,
    .pageStep = 2,
    .tickInterval = 100,
    .perPosition = 0.1,
    .decimals = 2,
};

inline constexpr Parameter gravity{
    .name = QT_TRANSLATE_NOOP("LaunchParameters", "Tíhové zrychlení g"),
    .unit = u"m/s",
    .exponent = u"²",
    .minimum = 0,
    .maximum = 200,
    .start = 98,
    .singleStep = 1,
    .pageStep = 2,
    .tickInterval = 10,
    .perPosition = 0.1,
    .decimals = 2,
};

// Single precision on purpose: the stored steps have always been these
// floats, and the landing tick of a shot depends on their exact value.
inline constexpr std::array<Choice, 3> kAnimationSpeeds{{
    {0.1, 0.001f, QT_TRANSLATE_NOOP("LaunchParameters", "desetina skutečné rychlosti")},
    {1.0, 0.01f, QT_TRANSLATE_NOOP("LaunchParameters", "skutečná rychlost")},
    {10.0, 0.1f, QT_TRANSLATE_NOOP("LaunchParameters", "desetkrát rychleji")},
}};

inline constexpr Parameter animationSpeed{
    .name = QT_TRANSLATE_NOOP("LaunchParameters", "Rychlost animace"),
    .unit = {},
    .exponent = {},
    .minimum = 0,
    .maximum = int(kAnimationSpeeds.size()) - 1,
    .start = 1,
    .singleStep = 1,
    .pageStep = 1,
    .tickInterval = 1,
    .perPosition = 0.0,
    .decimals = 0,
    .choices = kAnimationSpeeds,
};

// The flight's time step at an animation-speed position, the float widened to
// double; positions beyond the ends take the nearest end's step.
double timeStep(int speedPosition);

} // namespace LaunchParameters
