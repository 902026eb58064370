// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SpreadsheetFormat.h"

#include <cmath>

SpreadsheetFormat::SpreadsheetFormat(Language language)
    : m_locale(language == Language::English ? QLocale::c() : QLocale(QLocale::Czech)),
      m_separator(language == Language::English ? QLatin1Char(',') : QLatin1Char(';'))
{
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString SpreadsheetFormat::number(double value, int decimals) const
{
    // Scaling by a power of ten lets std::round work at the wanted decimal, halves going away from
    // zero.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // At two decimals −0.004 rounds to −0.0, which equals 0.0 and is swapped for the unsigned
    // zero.
    return m_locale.toString(rounded == 0.0 ? 0.0 : rounded, 'f', decimals)
        .replace(m_locale.negativeSign(), QStringLiteral("-"));
}
