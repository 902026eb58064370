// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FlightModel.h"

// Marks at equal times on a trail: at interval, 2 × interval, … up to
// count × interval seconds after firing.
struct TimeMarks
{
    static constexpr int kMostMarks = 15;

    double interval = 0.0; // s
    int count = 0;

    double timeOf(int k) const { return k * interval; }

    // The smallest interval of 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, … s
    // that leaves at most kMostMarks marks before the given time.
    // No interval shorter than `shortest` is chosen.
    static TimeMarks before(double duration, double shortest = 0.0);
    // Marks before the landing; a shot that never lands is marked until it
    // has flown visibleDistance metres, where it leaves the picture. Marks
    // stand at least `gap` metres apart across the picture, so that a short
    // flight along the ground shows separate dots, not a smear.
    static TimeMarks forFlight(const FlightModel& flight, double visibleDistance, double gap = 0.0);
};
