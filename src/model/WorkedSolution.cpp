// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WorkedSolution.h"

#include <QCoreApplication>

#include "model/NumberText.h"

#include <array>
#include <utility>

namespace WorkedSolution {

QStringList lines(const FlightModel& flight, Answer answer)
{
    // Decided first, because the formulas below divide by g.
    if (flight.neverLands())
        return {QCoreApplication::translate(
            "WorkedSolution", "t → ∞: koule nikdy nedopadne, protože nezrychluje směrem dolů")};
    using NumberText::fixed2;
    // The square root with the launch's values filled in, shared by the time and the range lines.
    const QString root = QStringLiteral("√(2 · %1 / %2)").arg(fixed2(flight.h0), fixed2(flight.g));
    const bool hidden = answer == Answer::Hidden;
    const QString unknown = QStringLiteral("?");
    // Only the results of the first two lines can be hidden; the speed and angle of the impact are
    // shown either way. For h₀ = 6, v₀ = 200 and g = 9.8 the time reads 1.11 s and the range
    // 221.31 m, not the 222 m that the rounded time would give.
    return {
        QStringLiteral("t = √(2h₀ / g) = %1 s ≐ %2 s")
            .arg(root, hidden ? unknown : fixed2(flight.landingTime())),
        // The range from the unrounded time, as "Dolet" shows it.
        QStringLiteral("s = v₀ · √(2h₀ / g) = %1 · %2 m ≐ %3 m")
            .arg(fixed2(flight.v0), root, hidden ? unknown : fixed2(flight.landingDistance())),
        QCoreApplication::translate("WorkedSolution",
                                    "v = √(v₀² + 2gh₀) ≐ %1 m/s      α = arctg(√(2gh₀) / v₀) ≐ %2°")
            .arg(fixed2(flight.impactSpeed()), NumberText::fixed(flight.impactAngleDegrees(), 1)),
    };
}

QString spokenLine(QString line)
{
    // Longer signs first, so that "→ ∞" is read before its parts.
    const std::array<std::pair<QString, QString>, 13> words{{
        {QStringLiteral("→ ∞"), QCoreApplication::translate("WorkedSolution", "jde do nekonečna")},
        {QStringLiteral("√"), QCoreApplication::translate("WorkedSolution", "odmocnina z ")},
        {QStringLiteral("≐"), QCoreApplication::translate("WorkedSolution", "přibližně")},
        {QStringLiteral("·"), QCoreApplication::translate("WorkedSolution", "krát")},
        {QStringLiteral(" / "), QCoreApplication::translate("WorkedSolution", " děleno ")},
        {QStringLiteral("h₀"), QCoreApplication::translate("WorkedSolution", " h nula")},
        {QStringLiteral("v₀²"), QCoreApplication::translate("WorkedSolution", "v nula na druhou")},
        {QStringLiteral("v₀"), QCoreApplication::translate("WorkedSolution", "v nula")},
        {QStringLiteral("2g"), QStringLiteral("2 g")},
        {QCoreApplication::translate("WorkedSolution", "arctg"),
         QCoreApplication::translate("WorkedSolution", "arkus tangens")},
        {QStringLiteral("α"), QCoreApplication::translate("WorkedSolution", "alfa")},
        {QStringLiteral("°"), QCoreApplication::translate("WorkedSolution", " stupně")},
        {QStringLiteral("      "), QStringLiteral(", ")},
    }};
    // The replacements run in the table's order, each on the result of those before it. "v₀²" must
    // precede "v₀", or a bare "²" would be left behind. So "√(v₀² + 2gh₀)" becomes "odmocnina z (v
    // nula na druhou + 2 g h nula)". The slash in "m/s" stays, since only one with spaces around
    // it is replaced.
    for (const auto& [sign, word] : words)
        line.replace(sign, word);
    // Collapses the doubled spaces that the padded words leave. It has to come last: earlier, it
    // would shrink the six-space gap that the table turns into a comma.
    return line.simplified();
}

QString spoken(const QStringList& lines)
{
    QStringList said;
    for (const QString& line : lines)
        said.append(spokenLine(line));
    // The full stops keep the lines apart as sentences; an empty list gives a lone full stop.
    return said.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace WorkedSolution
