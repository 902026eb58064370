#include "model/PredictionText.h"

#include "model/NumberText.h"

#include <QLocale>

#include <cmath>

namespace PredictionText {

std::optional<double> error(double prediction, std::optional<double> range)
{
    if (!range)
        return std::nullopt;
    return *range - prediction;
}

std::optional<double> percent(double prediction, std::optional<double> range)
{
    if (!range || *range <= 0.0)
        return std::nullopt;
    return std::abs(*range - prediction) / *range * 100.0;
}

QString flagLabel(double prediction)
{
    return QStringLiteral("odhad %1 m").arg(NumberText::general(prediction));
}

QString signedError(double error)
{
    // Rounded first, so that an error of −0,001 m reads "0,00", unsigned.
    const QString magnitude = NumberText::fixed2(std::abs(error));
    if (magnitude == NumberText::fixed2(0.0))
        return magnitude;
    return (error > 0 ? QStringLiteral("+") : QLocale().negativeSign()) + magnitude;
}

QString resultLine(double prediction, std::optional<double> range)
{
    const QString predicted = QStringLiteral("odhad %1 m").arg(NumberText::fixed2(prediction));
    if (!range)
        return predicted + QStringLiteral(" · míč nikdy nedopadne, chybu nelze určit");
    QString line =
        predicted + QStringLiteral(" · dolet %1 m · chyba %2 m")
                        .arg(NumberText::fixed2(*range), signedError(*error(prediction, range)));
    if (const auto share = percent(prediction, range)) {
        QLocale locale;
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        line += QStringLiteral(" (%1 %)").arg(locale.toString(*share, 'f', 1));
    }
    return line;
}

} // namespace PredictionText
