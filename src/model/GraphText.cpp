// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GraphText.h"

#include <QCoreApplication>

#include "model/DragBall.h"
#include "model/NumberText.h"

#include <array>
#include <optional>

namespace GraphText {
namespace {
// "dolet 221,31 m", or that it never lands.
QString rangeWords(const std::optional<double>& range)
{
    // An empty range means the shot has no landing; it is not a range of zero.
    return range ? QCoreApplication::translate("GraphText", "dolet %1 m")
                       .arg(NumberText::fixed2(*range))
                 : QCoreApplication::translate("GraphText", "nikdy nedopadne");
}
} // namespace

QString colourName(int colourIndex)
{
    // In the order of ScenePainter's trail colours.
    const std::array<QString, ShotLog::kTrailColours> names{
        QCoreApplication::translate("GraphText", "oranžová"),
        QCoreApplication::translate("GraphText", "červená"),
        QCoreApplication::translate("GraphText", "modrá"),
        QCoreApplication::translate("GraphText", "zelená"),
        QCoreApplication::translate("GraphText", "fialová")};
    // The index wraps round, so 5 gives the first name again and 6 the second. The names must stay
    // as many as kTrailColours, or the array would hold empty ones.
    return names[std::size_t(colourIndex) % names.size()];
}

// Builds a list of whole sentences, the axes first and then the trails in the log's order, and
// joins them with spaces at the end. Each sentence is translated on its own.
QString describe(double distanceMax, double heightMax, const QList<LoggedShot>& shots, bool withAir)
{
    QStringList parts{
        QCoreApplication::translate("GraphText", "Vodorovná osa s: vzdálenost od 0 do %1 m.")
            .arg(NumberText::general(distanceMax)),
        QCoreApplication::translate("GraphText", "Svislá osa h: výška od 0 do %1 m.")
            .arg(NumberText::general(heightMax))};
    // Counts the trails told, not the shots logged: a log may hold shots and still have no trail
    // on screen.
    int trails = 0;
    for (const LoggedShot& shot : shots) {
        if (!shot.trailOnScreen)
            continue;
        ++trails;
        const QString range = rangeWords(shot.range);
        // The first arg takes %1, so the call with several strings fills %2 to %6 in order. It
        // replaces them in one pass and does not search the inserted texts for markers.
        parts << QCoreApplication::translate(
                     "GraphText", "Dráha %1, %2: h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6.")
                     .arg(shot.number)
                     .arg(colourName(shot.colourIndex), NumberText::fixed2(shot.h0),
                          NumberText::fixed2(shot.v0), NumberText::fixed2(shot.g), range);
        // The twin's sentence says "Její", so it has to follow directly after its own shot's. A
        // shot without a ball for the air is passed over even when twins are drawn.
        if (withAir && shot.airBall) {
            parts << QCoreApplication::translate("GraphText",
                                                 "Její dvojče s odporem vzduchu, %1: %2.")
                         .arg(DragBalls::kAll.at(*shot.airBall).displayName(),
                              rangeWords(shot.airRange));
        }
    }
    if (trails == 0)
        parts << QCoreApplication::translate("GraphText", "Zatím žádná dráha.");
    return parts.join(QLatin1Char(' '));
}

} // namespace GraphText
