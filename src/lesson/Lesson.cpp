// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/Lesson.h"

#include "lesson/TickTimer.h"
#include "model/LaunchParameters.h"

namespace {
// Within what the slider can set, ends included; a value that is no number
// at all is never within.
bool acceptable(const LaunchParameters::Parameter& parameter, double value)
{
    // Half a position's worth of slack for values computed from positions.
    const double slack = parameter.perPosition / 2;
    return value >= parameter.value(parameter.minimum) - slack &&
           value <= parameter.value(parameter.maximum) + slack;
}
} // namespace

Lesson::Lesson(QObject* parent) : QObject(parent), m_timer(new TickTimer(this))
{
    setObjectName(QStringLiteral("lesson"));
    // As fast as the timer goes; how much time a tick stands for is the
    // animation speed.
    m_timer->setObjectName(QStringLiteral("tmrMain"));
    m_timer->setInterval(TickTimer::kShortestInterval);
    connect(m_timer, &TickTimer::timeout, this, &Lesson::tick);
}

Lesson::~Lesson() = default;

bool Lesson::isTicking() const
{
    return m_timer->isActive();
}

bool Lesson::twinFlies() const
{
    // A paused shot holds its twin too; a landed one lets it fly on.
    const ShotState state = m_shot.state();
    return m_twin && m_twin->flying() && (state == ShotState::Flying || state == ShotState::Landed);
}

void Lesson::setDragBall(std::optional<int> ball)
{
    if (ball == m_dragBall)
        return;
    m_dragBall = ball;
    emit dragBallChanged();
}

void Lesson::setLaunchValue(const LaunchParameters::Parameter& parameter,
                            double FlightModel::*quantity, double value)
{
    if (!acceptable(parameter, value))
        return;
    m_shot.flight().*quantity = value;
    emit launchChanged();
}

void Lesson::setHeight(double metres)
{
    setLaunchValue(LaunchParameters::height, &FlightModel::h0, metres);
}

void Lesson::setSpeed(double metresPerSecond)
{
    setLaunchValue(LaunchParameters::speed, &FlightModel::v0, metresPerSecond);
}

void Lesson::setGravity(double metresPerSecondSquared)
{
    setLaunchValue(LaunchParameters::gravity, &FlightModel::g, metresPerSecondSquared);
}

void Lesson::setAnimationSpeed(int position)
{
    m_shot.flight().dt = LaunchParameters::timeStep(position);
}

void Lesson::follow()
{
    m_timer->setActive(m_shot.view().ticking || twinFlies());
}

void Lesson::fire()
{
    m_shot.fire();
    m_twin.reset();
    if (m_dragBall)
        m_twin.emplace(m_shot.flight(), *m_dragBall);
    follow();
    const bool pictureCleared = m_log.fire(m_shot.flight());
    if (m_twin)
        m_log.flyLastWithAir(m_twin->ball(), m_twin->flight());
    emit fired(pictureCleared);
    emit logChanged();
}

void Lesson::togglePause()
{
    const ShotState before = m_shot.state();
    m_shot.togglePause();
    follow();
    if (m_shot.state() == before)
        return;
    if (m_shot.state() == ShotState::Paused)
        emit paused();
    else
        emit resumed();
}

void Lesson::reset()
{
    m_shot.reset();
    m_twin.reset();
    follow();
    m_log.clearTrails();
    emit cleared();
    emit logChanged();
}

void Lesson::tick()
{
    // The twin reads the time step the shot flies with, at the same tick.
    const double dt = m_shot.flight().dt;
    const bool shotFlies = m_shot.view().ticking;
    const bool twinTicks = twinFlies();
    TickSample sample;
    if (shotFlies)
        sample = m_shot.tick();
    TickSample twinSample;
    if (twinTicks)
        twinSample = m_twin->tick(dt);
    follow();
    if (shotFlies) {
        emit ticked(sample);
        if (sample.landed)
            emit landed();
    }
    if (twinTicks) {
        emit twinTicked(twinSample);
        if (twinSample.landed)
            emit twinLanded();
    }
}

void Lesson::predictNext(std::optional<double> metres)
{
    m_log.predictNext(metres);
}

void Lesson::markLast(const TimeMarks& marks)
{
    m_log.markLast(marks);
    emit logChanged();
}

void Lesson::clearLog()
{
    m_log.clear();
    emit logChanged();
}
