// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FlightModel.h"

#include <QString>
#include <QStringList>

// The worked solution of a launch, as a pupil writes it: time of flight,
// range, and the speed and angle of the impact, each formula filled in with
// the launch's values and its rounded result.
namespace WorkedSolution {

// While the class guesses, the time and the range show "?" and the formulas
// stay.
enum class Answer
{
    Shown,
    Hidden
};

// Three lines; one line saying why a launch without gravity never lands.
QStringList lines(const FlightModel& flight, Answer answer = Answer::Shown);

// The same lines as a screen reader should say them: "odmocnina z" for √,
// "přibližně" for ≐, and words for the other signs.
QString spoken(const QStringList& lines);
// One sentence of school notation as a screen reader should say it.
QString spokenLine(QString line);

} // namespace WorkedSolution
