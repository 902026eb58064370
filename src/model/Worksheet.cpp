// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Worksheet.h"

#include <QCoreApplication>

#include "model/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Worksheet {
namespace {

using NumberText::fixed2;

// As the exercise states it, so that the answer follows from what is printed.
double twoDecimals(double value)
{
    return std::round(value * 100.0) / 100.0;
}

struct Launch
{
    double h0;
    double v0;
    double g;
    bool operator==(const Launch&) const = default;
};

// For a lesson with few shots: a tower, a low wall and the Moon's gravity,
// each within the sliders' ranges.
constexpr std::array<Launch, 4> kFillIns{{
    {6.0, 200.0, 9.8},
    {2.5, 250.0, 9.8},
    {8.0, 160.0, 9.8},
    {6.0, 200.0, 1.6},
}};

FlightModel flightOf(double h0, double v0, double g)
{
    FlightModel flight;
    flight.h0 = h0;
    flight.v0 = v0;
    flight.g = g;
    return flight;
}

QString root(double h0, double g)
{
    return QStringLiteral("√(2 · %1 / %2)").arg(fixed2(h0), fixed2(g));
}

} // namespace

QString Exercise::question() const
{
    if (kind == Kind::LaunchSpeed)
        return QCoreApplication::translate(
                   "Worksheet",
                   "h₀ = %1 m, s = %2 m, g = %3 m/s²: vypočítej počáteční rychlost v₀.")
            .arg(fixed2(h0), fixed2(range), fixed2(g));
    return QCoreApplication::translate(
               "Worksheet", "h₀ = %1 m, v₀ = %2 m/s, g = %3 m/s²: vypočítej dobu letu a dolet.")
        .arg(fixed2(h0), fixed2(v0), fixed2(g));
}

QStringList Exercise::answer() const
{
    const QString timeLine =
        QStringLiteral("t = √(2h₀ / g) = %1 s ≐ %2 s").arg(root(h0, g), fixed2(time()));
    if (kind == Kind::LaunchSpeed)
        return {timeLine, QStringLiteral("v₀ = s / √(2h₀ / g) = %1 / %2 m/s ≐ %3 m/s")
                              .arg(fixed2(range), root(h0, g), fixed2(answerSpeed()))};
    // The range from the unrounded time, as the program's "Dolet" has it.
    return {timeLine, QStringLiteral("s = v₀ · √(2h₀ / g) = %1 · %2 m ≐ %3 m")
                          .arg(fixed2(v0), root(h0, g), fixed2(answerRange()))};
}

double Exercise::time() const
{
    return flightOf(h0, v0, g).landingTime();
}

double Exercise::answerRange() const
{
    return flightOf(h0, v0, g).landingDistance();
}

double Exercise::answerSpeed() const
{
    return range / time();
}

QList<Exercise> exercises(const QList<LoggedShot>& shots)
{
    // The newest landing shots, each launch once.
    QList<std::pair<Launch, std::optional<int>>> launches;
    for (auto shot = shots.crbegin(); shot != shots.crend(); ++shot) {
        if (!shot->range)
            continue;
        const Launch launch{twoDecimals(shot->h0), twoDecimals(shot->v0), twoDecimals(shot->g)};
        const bool known = std::any_of(launches.cbegin(), launches.cend(),
                                       [&](const auto& seen) { return seen.first == launch; });
        if (!known && launches.size() < kMostExercises)
            launches.append({launch, shot->number});
    }
    for (const Launch& fillIn : kFillIns) {
        if (launches.size() >= kLeastExercises)
            break;
        const bool known = std::any_of(launches.cbegin(), launches.cend(),
                                       [&](const auto& seen) { return seen.first == fillIn; });
        if (!known)
            launches.append({fillIn, std::nullopt});
    }

    // The class's own launches first, oldest first, then those filled in; the
    // newest is asked the other way round, last, so that no exercise before
    // it gives its answer away.
    const qsizetype own = std::count_if(launches.cbegin(), launches.cend(), [](const auto& launch) {
        return launch.second.has_value();
    });
    QList<Exercise> list;
    const auto ask = [&](qsizetype i) {
        const auto& [launch, number] = launches[i];
        list.append({Exercise::Kind::TimeAndRange, launch.h0, launch.g, launch.v0, 0.0, number});
    };
    for (qsizetype i = own - 1; i >= 1; --i)
        ask(i);
    for (qsizetype i = std::max<qsizetype>(own, 1); i < launches.size(); ++i)
        ask(i);
    const auto& [newest, number] = launches.constFirst();
    const double range = twoDecimals(flightOf(newest.h0, newest.v0, newest.g).landingDistance());
    list.append({Exercise::Kind::LaunchSpeed, newest.h0, newest.g, 0.0, range, number});
    return list;
}

} // namespace Worksheet
