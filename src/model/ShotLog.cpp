// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ShotLog.h"

#include "model/PredictionText.h"

#include <utility>

bool ShotLog::fire(const FlightModel& flight)
{
    // The index starts at 4, so the first shot gets (4 + 1) % 5 = 0 and reports a clear, as does
    // the sixth.
    m_trailIndex = (m_trailIndex + 1) % kTrailColours;
    const bool clears = m_trailIndex == 0;
    if (clears)
        for (LoggedShot& shot : m_shots)
            shot.trailOnScreen = false;
    LoggedShot shot;
    shot.number = ++m_fired;
    shot.h0 = flight.h0;
    shot.v0 = flight.v0;
    shot.g = flight.g;
    // Without a landing both values stay empty, which is how readers of the log recognise such a
    // shot.
    if (!flight.neverLands()) {
        shot.flightTime = flight.landingTime();
        shot.range = flight.landingDistance();
    }
    shot.colourIndex = m_trailIndex;
    // Taking the prediction empties it, so the following shot does not inherit the guess.
    shot.prediction = std::exchange(m_nextPrediction, std::nullopt);
    if (shot.prediction)
        shot.predictionError = PredictionText::error(*shot.prediction, shot.range);
    m_shots.append(shot);
    return clears;
}

FlightModel LoggedShot::launch() const
{
    FlightModel flight;
    flight.h0 = h0;
    flight.v0 = v0;
    flight.g = g;
    return flight;
}

void ShotLog::markLast(const TimeMarks& marks)
{
    if (!m_shots.isEmpty())
        m_shots.last().marks = marks;
}

void ShotLog::flyLastWithAir(int ball, const DragFlight& twin)
{
    if (m_shots.isEmpty())
        return;
    m_shots.last().airBall = ball;
    // An empty range beside a set airBall means that the twin never lands; with both empty, no
    // twin flew.
    m_shots.last().airRange =
        twin.neverLands() ? std::nullopt : std::optional(twin.landingDistance());
}

void ShotLog::clearTrails()
{
    // The last index makes the next shot wrap to colour 0.
    m_trailIndex = kTrailColours - 1;
    for (LoggedShot& shot : m_shots)
        shot.trailOnScreen = false;
}

void ShotLog::clear()
{
    // The shot counter is kept, so after seven shots the next is still number 8.
    m_shots.clear();
}
