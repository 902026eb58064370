// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PredictionText.h"

#include "model/NumberText.h"

#include <QLocale>

#include <cmath>

namespace PredictionText {

std::optional<double> error(double prediction, std::optional<double> range)
{
    if (!range)
        return std::nullopt;
    return prediction - *range;
}

std::optional<double> percent(double prediction, std::optional<double> range)
{
    if (!range || *range <= 0.0)
        return std::nullopt;
    return (prediction - *range) / *range * 100.0;
}

QString flagLabel(double prediction)
{
    return QStringLiteral("odhad %1 m").arg(NumberText::general(prediction));
}

QString signedError(double error, int decimals)
{
    // Rounded first, so that an error of −0,001 m reads "0,00", unsigned.
    const QString magnitude = NumberText::fixed(std::abs(error), decimals);
    if (magnitude == NumberText::fixed(0.0, decimals))
        return magnitude;
    return (error > 0 ? QStringLiteral("+") : QLocale().negativeSign()) + magnitude;
}

QString resultLine(double prediction, std::optional<double> range)
{
    const QString predicted = flagLabel(prediction);
    if (!range)
        return predicted + QStringLiteral(" · koule nikdy nedopadne, chybu nelze určit");
    QString line =
        predicted + QStringLiteral(" · dolet %1 m · chyba %2 m")
                        .arg(NumberText::fixed2(*range), signedError(*error(prediction, range)));
    if (const auto share = percent(prediction, range))
        line += QStringLiteral(" (%1 %)").arg(signedError(*share, 1));
    return line;
}

} // namespace PredictionText
