/*
 * Turns numbers into display text: doubles go through a copy of the default locale with grouping
 * switched off, while integers bypass the locale.
 */
#include "model/NumberText.h"

#include <QLocale>

namespace {

// Adds to the locale's number options instead of replacing them.
QLocale ungroupedLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

namespace NumberText {

QString fixed2(double value)
{
    return ungroupedLocale().toString(value, 'f', 2);
}

QString fixed(double value, int decimals)
{
    return ungroupedLocale().toString(value, 'f', decimals);
}

QString integer(int value)
{
    return QString::number(value);
}

QString general(double value)
{
    return ungroupedLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace NumberText
