#pragma once

#include <QString>

// Number texts as the program shows them. The decimal separator follows the
// user's regional settings, but numbers are never grouped: a range of
// 4242.64 m reads "4242,64", not "4 242,64".
namespace NumberText {

// Two decimals, rounded, at least one digit before the separator ("%1.2f").
QString fixed2(double value);

// The given number of decimals, rounded: fixed(3.14159, 1) is "3,1".
QString fixed(double value, int decimals);

// Whole numbers in plain decimal digits.
QString integer(int value);

// The shortest text that reads back as the same value: 50, 100, 2.5.
QString general(double value);

} // namespace NumberText
