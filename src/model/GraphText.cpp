// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GraphText.h"

#include "model/DragBall.h"
#include "model/NumberText.h"

#include <array>
#include <optional>

namespace GraphText {
namespace {
// "dolet 221,31 m", or that it never lands.
QString rangeWords(const std::optional<double>& range)
{
    return range ? QStringLiteral("dolet %1 m").arg(NumberText::fixed2(*range))
                 : QStringLiteral("nikdy nedopadne");
}
} // namespace

QString colourName(int colourIndex)
{
    // In the order of ScenePainter's trail colours.
    static const std::array<QString, ShotLog::kTrailColours> names{
        QStringLiteral("oranžová"), QStringLiteral("červená"), QStringLiteral("modrá"),
        QStringLiteral("zelená"), QStringLiteral("fialová")};
    return names[std::size_t(colourIndex) % names.size()];
}

QString describe(double distanceMax, double heightMax, const QList<LoggedShot>& shots, bool withAir)
{
    QStringList parts{
        QStringLiteral("Vodorovná osa s: vzdálenost od 0 do %1 m.")
            .arg(NumberText::general(distanceMax)),
        QStringLiteral("Svislá osa h: výška od 0 do %1 m.").arg(NumberText::general(heightMax))};
    int trails = 0;
    for (const LoggedShot& shot : shots) {
        if (!shot.trailOnScreen)
            continue;
        ++trails;
        const QString range = rangeWords(shot.range);
        parts << QStringLiteral("Dráha %1, %2: h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6.")
                     .arg(shot.number)
                     .arg(colourName(shot.colourIndex), NumberText::fixed2(shot.h0),
                          NumberText::fixed2(shot.v0), NumberText::fixed2(shot.g), range);
        if (withAir && shot.airBall) {
            parts << QStringLiteral("Její dvojče s odporem vzduchu, %1: %2.")
                         .arg(QString::fromUtf8(DragBalls::kAll.at(*shot.airBall).name),
                              rangeWords(shot.airRange));
        }
    }
    if (trails == 0)
        parts << QStringLiteral("Zatím žádná dráha.");
    return parts.join(QLatin1Char(' '));
}

} // namespace GraphText
