#pragma once

#include <QString>

#include <optional>

// A prediction of the range and how far off it was, in the words the class
// reads on the scene. The error is the true range less the prediction: plus
// when the ball flew further than expected.
namespace PredictionText {

// The largest range the class may predict, m.
inline constexpr double kMaximum = 5000.0;

// None when the ball never lands.
std::optional<double> error(double prediction, std::optional<double> range);
// The error as a share of the true range, in per cent, without its sign;
// none when there is no range to divide by.
std::optional<double> percent(double prediction, std::optional<double> range);

// The flag's label: "odhad 200 m".
QString flagLabel(double prediction);
// The line shown when the shot lands: "odhad 200,00 m · dolet 221,31 m ·
// chyba +21,31 m (9,6 %)", or that the ball never lands.
QString resultLine(double prediction, std::optional<double> range);
// An error with its sign, two decimals: "+21,31", "-3,50", "0,00".
QString signedError(double error);

} // namespace PredictionText
