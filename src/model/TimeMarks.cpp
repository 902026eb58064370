// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TimeMarks.h"

#include <array>
#include <cmath>

namespace {
// Marks strictly before the duration: one at the landing itself would hide
// under the ball.
int marksBefore(double duration, double interval)
{
    int count = 0;
    while (count <= TimeMarks::kMostMarks && (count + 1) * interval < duration)
        ++count;
    return count;
}
} // namespace

TimeMarks TimeMarks::before(double duration, double shortest)
{
    if (!std::isfinite(duration) || duration <= 0.0)
        return {};
    static constexpr std::array<int, 3> mantissas{1, 2, 5};
    // Hundredths and tenths are divided, not multiplied, so that 0.1 is the
    // double closest to a tenth and the marks fall on the times a pupil reads.
    for (int exponent = -2;; ++exponent) {
        for (const int mantissa : mantissas) {
            const double interval = exponent < 0 ? mantissa / std::pow(10.0, -exponent)
                                                 : mantissa * std::pow(10.0, exponent);
            const int count = marksBefore(duration, interval);
            if (count <= kMostMarks && interval >= shortest)
                return {interval, count};
        }
    }
}

TimeMarks TimeMarks::forFlight(const FlightModel& flight, double visibleDistance, double gap)
{
    const double shortest = flight.v0 > 0.0 ? gap / flight.v0 : 0.0;
    if (!flight.neverLands())
        return before(flight.landingTime(), shortest);
    if (flight.v0 <= 0.0)
        return {};
    return before(visibleDistance / flight.v0, shortest);
}
