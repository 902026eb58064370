// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ShotTableText.h"

#include "model/NumberText.h"
#include "model/PredictionText.h"
#include "model/SpreadsheetFormat.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ShotTableText {
namespace {

QString neverLands()
{
    return QCoreApplication::translate("ShotTableText", "nedopadne");
}

// The columns that leave the program, in order; the twins' ranges only
// once a shot has flown one.
QList<Column> exportedColumns(const QList<LoggedShot>& shots)
{
    QList<Column> columns{Number, Height, Speed, Gravity, Time, Range, Prediction, Error};
    if (anyWithAir(shots))
        columns.append(AirRange);
    return columns;
}

std::optional<double> value(const LoggedShot& shot, Column column)
{
    switch (column) {
    case Number:
        return shot.number;
    case Height:
        return shot.h0;
    case Speed:
        return shot.v0;
    case Gravity:
        return shot.g;
    case Time:
        return shot.flightTime;
    case Range:
        return shot.range;
    case Prediction:
        return shot.prediction;
    case Error:
        return shot.predictionError;
    case AirRange:
        return shot.airRange;
    case Swatch:
    case ColumnCount:
        break;
    }
    return std::nullopt;
}

// A landing value, which a shot that never lands does not have.
bool landsOnlyIfShown(const LoggedShot& shot, Column column)
{
    return column == Time || column == Range || (column == AirRange && shot.airBall);
}

// Decimals that leave the program: the launch as the sliders set it; the time
// and the range with enough digits that v₀ · t, worked out in a spreadsheet,
// gives the range to the two decimals the screen shows; a prediction as typed.
int exportedDecimals(Column column)
{
    switch (column) {
    case Time:
        return 6;
    case Range:
    case AirRange:
        return 4;
    default:
        return 2;
    }
}

// A number for the language's spreadsheets; "nedopadne" for the time and
// range of a shot that never lands.
QString exported(const LoggedShot& shot, Column column, const SpreadsheetFormat& format)
{
    const auto number = value(shot, column);
    if (!number)
        return landsOnlyIfShown(shot, column) ? neverLands() : QString();
    if (column == Number)
        return QString::number(shot.number);
    return format.number(*number, exportedDecimals(column));
}

// Separators, quotes and line ends in a field would split it: quoted then.
QString csvField(const QString& field, QChar separator)
{
    if (!field.contains(separator) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString header(Column column)
{
    switch (column) {
    case Number:
        return QCoreApplication::translate("ShotTableText", "č.");
    case Swatch:
        return {};
    case Height:
        return QStringLiteral("h₀ [m]");
    case Speed:
        return QStringLiteral("v₀ [m/s]");
    case Gravity:
        return QStringLiteral("g [m/s²]");
    case Time:
        return QStringLiteral("t [s]");
    case Range:
        return QStringLiteral("s [m]");
    case Prediction:
        return QCoreApplication::translate("ShotTableText", "odhad [m]");
    case Error:
        return QCoreApplication::translate("ShotTableText", "chyba [m]");
    case AirRange:
        return QCoreApplication::translate("ShotTableText", "s s odporem [m]");
    case ColumnCount:
        break;
    }
    return {};
}

QString cell(const LoggedShot& shot, Column column)
{
    const auto number = value(shot, column);
    if (column == Number)
        return NumberText::integer(shot.number);
    if (!number)
        return landsOnlyIfShown(shot, column) ? neverLands() : QString();
    if (column == Error)
        return PredictionText::signedError(*number);
    return NumberText::fixed2(*number);
}

bool anyWithAir(const QList<LoggedShot>& shots)
{
    return std::any_of(shots.cbegin(), shots.cend(),
                       [](const LoggedShot& shot) { return shot.airBall.has_value(); });
}

QString tabSeparated(const QList<LoggedShot>& shots, Language language)
{
    const SpreadsheetFormat format(language);
    const QList<Column> columns = exportedColumns(shots);
    QStringList row;
    for (Column column : columns)
        row << header(column);
    QString text = row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const LoggedShot& shot : shots) {
        row.clear();
        for (Column column : columns)
            row << exported(shot, column, format);
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QByteArray csv(const QList<LoggedShot>& shots, bool withBom, Language language)
{
    const SpreadsheetFormat format(language);
    const QChar separator = format.separator();
    const QString lineEnd = QStringLiteral("\r\n");
    const QList<Column> columns = exportedColumns(shots);
    QStringList row;
    for (Column column : columns)
        row << csvField(header(column), separator);
    QString text = row.join(separator) + lineEnd;
    for (const LoggedShot& shot : shots) {
        row.clear();
        for (Column column : columns)
            row << csvField(exported(shot, column, format), separator);
        text += row.join(separator) + lineEnd;
    }
    return (withBom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
}

} // namespace ShotTableText
