// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ShotLog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Homework made from the class's own shots: exercises that give a launch
// and ask for its time of flight and range, and one the other way round,
// which gives the range and the height and asks for v₀. Each exercise states
// its numbers as the pupils read them, to two decimals, and its answer is
// worked out from exactly those numbers.
namespace Worksheet {

inline constexpr int kLeastExercises = 3;
inline constexpr int kMostExercises = 5;

struct Exercise
{
    enum class Kind
    {
        TimeAndRange, // h₀, v₀ and g given
        LaunchSpeed   // h₀, s and g given
    };
    Kind kind = Kind::TimeAndRange;
    double h0 = 0.0;
    double g = 0.0;
    double v0 = 0.0;               // given in TimeAndRange
    double range = 0.0;            // given in LaunchSpeed, to two decimals
    std::optional<int> shotNumber; // the class's shot it was made from

    // "h₀ = 4,20 m, v₀ = 180,00 m/s, g = 9,80 m/s²: vypočítej dobu letu a dolet."
    QString question() const;
    // The answer key's lines, formulas filled in as a pupil writes them.
    QStringList answer() const;

    // The answers, unrounded.
    double time() const;
    double answerRange() const; // TimeAndRange
    double answerSpeed() const; // LaunchSpeed
};

// Three to five exercises, the one the other way round last. The newest shots
// that land come first, each launch once; a lesson with too few of them is
// filled up with launches the sliders can set.
QList<Exercise> exercises(const QList<LoggedShot>& shots);

} // namespace Worksheet
