// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Language.h"

#include <QChar>
#include <QLocale>
#include <QString>

// How numbers and fields leave the program for a spreadsheet of the class's
// language, whatever the user's own format: a decimal comma and semicolons
// between the fields in Czech and Slovak, a decimal point and commas in
// English, which is what such spreadsheets read as columns of numbers.
class SpreadsheetFormat
{
public:
    explicit SpreadsheetFormat(Language language);

    // Rounded to the decimals, never grouped, with a plain minus sign; a
    // tiny negative number that rounds to zero is "0,00", not "-0,00".
    QString number(double value, int decimals) const;
    // Between a CSV file's fields.
    QChar separator() const { return m_separator; }

private:
    QLocale m_locale;
    QChar m_separator;
};
