// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PredictionText.h"

#include "model/NumberText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace PredictionText {

// Gives either a value with an empty message or no value with the message to show. The checks run
// in order and the first that fails decides the message.
Guess readGuess(const QString& typed, const QLocale& locale)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {std::nullopt,
                QCoreApplication::translate("PredictionText", "Zadejte odhad doletu v metrech.")};
    // The locale's minus may be a different character from the typed hyphen, so both are tried.
    // This comes before the pattern, which would turn a negative number away with a less fitting
    // message.
    if (text.startsWith(locale.negativeSign()) || text.startsWith(QLatin1Char('-')))
        return {std::nullopt,
                QCoreApplication::translate("PredictionText", "Dolet nemůže být záporný.")};
    // Comma and point are both accepted whatever the locale. "212," passes with no decimals, but
    // ",5" does not, since a digit must come first.
    static const QRegularExpression number(QStringLiteral("^([0-9]+)(?:[.,]([0-9]*))?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return {std::nullopt,
                QCoreApplication::translate("PredictionText", "Zadejte číslo, například 212%1%2.")
                    .arg(locale.decimalPoint(), QStringLiteral("5"))};
    if (match.captured(2).size() > 2)
        return {std::nullopt,
                QCoreApplication::translate("PredictionText", "Nejvýše dvě desetinná místa.")};
    const QString decimals = match.captured(2);
    const double metres =
        (match.captured(1) + (decimals.isEmpty() ? QString() : u'.' + decimals)).toDouble();
    // A row of digits too long for a double reads as infinity and is turned away here too.
    if (metres > kMaximum)
        return {std::nullopt, QCoreApplication::translate("PredictionText", "Nejvýše %1 m.")
                                  .arg(NumberText::general(kMaximum))};
    return {metres, {}};
}

std::optional<double> error(double prediction, std::optional<double> range)
{
    if (!range)
        return std::nullopt;
    return prediction - *range;
}

std::optional<double> percent(double prediction, std::optional<double> range)
{
    // A range of zero has an error in metres but no percentage, as it would be the divisor.
    if (!range || *range <= 0.0)
        return std::nullopt;
    return (prediction - *range) / *range * 100.0;
}

QString flagLabel(double prediction)
{
    return QCoreApplication::translate("PredictionText", "odhad %1 m")
        .arg(NumberText::general(prediction));
}

QString signedError(double error, int decimals)
{
    // Rounded first, so that an error of −0,001 m reads "0,00", unsigned.
    const QString magnitude = NumberText::fixed(std::abs(error), decimals);
    if (magnitude == NumberText::fixed(0.0, decimals))
        return magnitude;
    // The sign comes from the error itself, as the magnitude has lost it.
    return (error > 0 ? QStringLiteral("+") : QLocale().negativeSign()) + magnitude;
}

QString resultLine(double prediction, std::optional<double> range)
{
    const QString predicted = flagLabel(prediction);
    if (!range)
        return predicted + QCoreApplication::translate(
                               "PredictionText", " · koule nikdy nedopadne, chybu nelze určit");
    // The error has a value here, because an empty range has already returned. A guess of 212.5 m
    // against 221.31 m is 8.81 m short, which is -4.0 %.
    QString line =
        predicted + QCoreApplication::translate("PredictionText", " · dolet %1 m · chyba %2 m")
                        .arg(NumberText::fixed2(*range), signedError(*error(prediction, range)));
    // Left out when the range is zero, so the line then ends with the error in metres.
    if (const auto share = percent(prediction, range))
        line += QStringLiteral(" (%1 %)").arg(signedError(*share, 1));
    return line;
}

} // namespace PredictionText
