// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DragText.h"

#include <QCoreApplication>

#include "model/NumberText.h"
#include "model/PredictionText.h"

namespace DragText {
namespace {
QString neverLands()
{
    return QCoreApplication::translate("DragText", "Nikdy nedopadne");
}

// How far part lies from whole, in percent of whole and with its sign: 212.9 against 221.31 gives
// about -3.8, shown as -4. The whole must not be zero.
double percentOf(double part, double whole)
{
    return (part - whole) / whole * 100.0;
}
} // namespace

QString rangeLabel(const FlightModel& launch, const DragFlight& air)
{
    // Tested before any range is read, because without gravity the launch's own landing distance
    // divides by zero and no percentage could be formed.
    if (air.neverLands())
        return QCoreApplication::translate("DragText", "s odporem: ") + neverLands();
    const double range = air.landingDistance();
    return QCoreApplication::translate("DragText", "s odporem: %1 m (%2 %)")
        .arg(NumberText::fixed(range, 1),
             PredictionText::signedError(percentOf(range, launch.landingDistance()), 0));
}

QString solutionLine(const FlightModel& launch, const DragFlight& air, bool hidden)
{
    if (air.neverLands())
        return QCoreApplication::translate("DragText", "s odporem vzduchu: ") + neverLands() +
               QCoreApplication::translate("DragText", ", jen zpomaluje do strany");
    const QString unknown = QStringLiteral("?");
    const double range = air.landingDistance();
    // Positive when the air shortens the flight. The sentence ends in "méně", so the percentage
    // below is negated as well and both numbers read as a loss.
    const double shorter = launch.landingDistance() - range;
    return QCoreApplication::translate(
               "DragText", "s odporem vzduchu vzorec není, po krocích s ≐ %1 m, o %2 m (%3 %) méně")
        .arg(hidden ? unknown : NumberText::fixed2(range),
             hidden ? unknown : NumberText::fixed2(shorter),
             hidden ? unknown : NumberText::fixed(-percentOf(range, launch.landingDistance()), 0));
}

} // namespace DragText
