// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TrailProbe.h"

#include "model/NumberText.h"
#include "model/SpreadsheetFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// The distance to a parabola may have two local minima; samples this dense
// put the search in the right one on any trail the picture holds.
constexpr int kSamples = 400;
// Each refinement keeps about 0.618 of the bracket, so sixty of them leave roughly 3e-13 of its
// first width.
constexpr int kRefinements = 60;
// Steps land on a multiple that rounding left a hair away from it.
constexpr double kStepSlack = 1e-9;
} // namespace

namespace TrailProbe {

// The time is passed on unclamped: a caller that wants a point of the trail brings a time within
// it, as nearestTime gives.
Reading readingAt(const FlightModel& flight, double time)
{
    return {time,
            flight.distanceAt(time),
            flight.heightAt(time),
            flight.horizontalSpeedAt(time),
            flight.verticalSpeedAt(time),
            flight.speedAt(time)};
}

QString text(const Reading& reading)
{
    using NumberText::fixed2;
    return QCoreApplication::translate(
               "TrailProbe", "t = %1 s · x = %2 m · h = %3 m · vₓ = %4 m/s · v_y = %5 m/s · "
                             "v ≐ %6 m/s")
        .arg(fixed2(reading.t), fixed2(reading.x), fixed2(reading.h), fixed2(reading.vx),
             fixed2(reading.vy), fixed2(reading.v));
}

QString tabSeparated(const QList<std::pair<int, Reading>>& readings, Language language)
{
    // Whatever the user's settings: for the spreadsheets of the language.
    const SpreadsheetFormat format(language);
    const auto number = [&format](double value) { return format.number(value, 3); };
    QString text = QCoreApplication::translate(
        "TrailProbe", "č.\tt [s]\tx [m]\th [m]\tvₓ [m/s]\tv_y [m/s]\tv [m/s]\n");
    for (const auto& [shot, reading] : readings) {
        text += QString::number(shot);
        for (const double value :
             {reading.t, reading.x, reading.h, reading.vx, reading.vy, reading.v})
            text += QLatin1Char('\t') + number(value);
        text += QLatin1Char('\n');
    }
    // An empty list gives the header row alone.
    return text;
}

double pixelDistance(const SceneGeometry::Frame& frame, const FlightModel& flight, double time,
                     QPointF point)
{
    const QPointF at =
        SceneGeometry::imagePoint(frame, flight.distanceAt(time), flight.heightAt(time));
    return std::hypot(at.x() - point.x(), at.y() - point.y());
}

double nearestTime(const SceneGeometry::Frame& frame, const FlightModel& flight, double end,
                   QPointF point)
{
    // Written as a negation so that a NaN end also returns 0, and so that the clamp at the end
    // never gets an upper bound below its lower one.
    if (!(end > 0.0))
        return 0.0;
    const auto distance = [&](double t) { return pixelDistance(frame, flight, t, point); };
    int best = 0;
    double bestDistance = distance(0.0);
    for (int i = 1; i <= kSamples; ++i) {
        const double d = distance(end * i / kSamples);
        // Strictly less, so of equally near samples the earliest wins.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    // Golden-section search between the best sample's neighbours.
    double low = end * std::max(0, best - 1) / kSamples;
    // At the ends the bracket is one interval wide instead of two: best = 0 gives 0 to end / 400,
    // best = 400 gives 399/400 of end to end.
    double high = end * std::min(kSamples, best + 1) / kSamples;
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < kRefinements; ++i) {
        const double a = high - ratio * (high - low);
        const double b = low + ratio * (high - low);
        // The part beyond the farther probe is dropped, which is right only while the bracket
        // holds a single minimum; hence the sampling first.
        if (distance(a) < distance(b))
            high = b;
        else
            low = a;
    }
    return std::clamp((low + high) / 2.0, 0.0, end);
}

double steppedTime(double from, double interval, double end, int direction)
{
    // A zero, negative or NaN interval has no multiples, so the time comes back as it was, not
    // even clamped to the end.
    if (!(interval > 0.0))
        return from;
    const double steps = from / interval;
    // In binary 0.3 / 0.1 comes out just under 3, and a bare floor would give 2 + 1 = 3 steps, the
    // same 0.3 s again. With the slack the floor is 3 and the step reaches 0.4 s.
    double to = direction > 0 ? (std::floor(steps + kStepSlack) + 1.0) * interval
                              : (std::ceil(steps - kStepSlack) - 1.0) * interval;
    // With an end of 0.95 s, a step of 0.1 s from 0.9 s stops at 0.95 s, and the step back from
    // there returns to 0.9 s. The end must not be negative.
    return std::clamp(to, 0.0, end);
}

} // namespace TrailProbe
