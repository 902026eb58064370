// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// A prediction of the range and how far off it was, in the words the class
// reads on the scene. The error is the prediction less the true range, in
// metres and in per cent alike: plus when the guess was long, minus when it
// was short.
namespace PredictionText {

// The largest range the class may predict, m.
inline constexpr double kMaximum = 5000.0;

// What the class typed as its guess: the metres, or why it is no guess, in
// Czech, to show under the field. A decimal point or comma is taken
// whichever the locale uses, as a numeric keypad types a point; at most two
// decimals, no signs, exponents or thousands separators.
struct Guess
{
    std::optional<double> metres;
    QString problem; // empty when metres are given
};
Guess readGuess(const QString& typed, const QLocale& locale = QLocale());

// None when the ball never lands.
std::optional<double> error(double prediction, std::optional<double> range);
// The error as a share of the true range, in per cent, with the error's
// sign; none when there is no range to divide by.
std::optional<double> percent(double prediction, std::optional<double> range);

// The flag's label: "odhad 200 m", the guess as the class gave it.
QString flagLabel(double prediction);
// The line shown when the shot lands, the guess written as on the flag:
// "odhad 200 m · dolet 221,31 m · chyba −21,31 m (−9,6 %)", or that the
// ball never lands.
QString resultLine(double prediction, std::optional<double> range);
// A number with its sign, to the given decimals: "+21,31", "-3,50", "0,00".
QString signedError(double error, int decimals = 2);

} // namespace PredictionText
