// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DragFlight.h"
#include "model/FlightModel.h"
#include "model/TimeMarks.h"

#include <QList>

#include <optional>

// One shot fired this run, as the class would write it down.
struct LoggedShot
{
    int number = 0; // 1, 2, … in order of firing
    double h0 = 0.0;
    double v0 = 0.0;
    double g = 0.0;
    std::optional<double> flightTime; // none: it never lands
    std::optional<double> range;
    int colourIndex = 0;                   // of the five trail colours
    bool trailOnScreen = true;             // until the picture is cleared
    std::optional<double> prediction;      // the range the class expected, m
    std::optional<double> predictionError; // range − prediction, when it lands
    std::optional<TimeMarks> marks;        // marks at equal times on its trail
    std::optional<int> airBall;            // its twin's ball, when it flew with air resistance
    std::optional<double> airRange;        // the twin's range; none: it never lands

    // The launch as it was fired, whatever the sliders say now.
    FlightModel launch() const;
};

// Every shot fired since the program started, and the trail colours in use:
// five trails share the picture, and the sixth shot starts a clean one.
class ShotLog
{
public:
    static constexpr int kTrailColours = 5;

    // Records a shot fired with these values. Returns true when it clears
    // the picture (its trail takes the first colour again).
    bool fire(const FlightModel& flight);
    // The last shot carries marks at equal times from now on.
    void markLast(const TimeMarks& marks);
    // The last shot also flew a twin with air resistance, with this ball.
    void flyLastWithAir(int ball, const DragFlight& twin);
    // The picture is cleared; the shots stay in the log.
    void clearTrails();
    // Forgets every shot; the trails on screen stay as they are.
    void clear();

    // The range the class expects of the next shot fired, which takes it.
    void predictNext(std::optional<double> metres) { m_nextPrediction = metres; }
    std::optional<double> nextPrediction() const { return m_nextPrediction; }

    const QList<LoggedShot>& shots() const { return m_shots; }
    // The colour of the current or last trail.
    int trailIndex() const { return m_trailIndex; }

private:
    QList<LoggedShot> m_shots;
    int m_trailIndex = kTrailColours - 1;
    int m_fired = 0;
    std::optional<double> m_nextPrediction;
};
