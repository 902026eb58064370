// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Language.h"
#include "model/ShotLog.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The shot table as text: its columns and cells as the window shows them,
// and the same rows for a spreadsheet. What leaves the program is meant for
// the spreadsheets of the program's language (SpreadsheetFormat): decimal
// commas and a CSV file with semicolons in Czech and Slovak, decimal points
// and commas in English; tab-separated text to paste, and the CSV file in
// UTF-8 with a byte-order mark and CRLF line ends, which such spreadsheets
// open as columns of numbers.
namespace ShotTableText {

enum Column
{
    Number,
    Swatch, // the trail's colour, while it is on screen; never exported
    Height,
    Speed,
    Gravity,
    Time,
    Range,
    Prediction,
    Error,
    AirRange, // the twin's with air resistance; only once a shot has one
    ColumnCount
};

// "č.", "h₀ [m]", …; the swatch's header is empty.
QString header(Column column);
// A cell as the window shows it, in the user's number format: two decimals,
// "nedopadne" for a shot that never lands, a signed error.
QString cell(const LoggedShot& shot, Column column);

// Some shot flew a twin with air resistance: the table shows and exports
// its range's column.
bool anyWithAir(const QList<LoggedShot>& shots);

// The table on the clipboard: a header row, then a row a shot, tabs between
// the fields, "\n" after each row. The time and the range carry more digits
// than the window shows, so that a spreadsheet's v₀ · t agrees with the
// range; a shot that never lands says so in both.
QString tabSeparated(const QList<LoggedShot>& shots, Language language = Language::Czech);
// The table as a CSV file: the same header row and fields, no byte-order
// mark when withBom is false (the clipboard's text/csv).
QByteArray csv(const QList<LoggedShot>& shots, bool withBom = true,
               Language language = Language::Czech);

} // namespace ShotTableText
