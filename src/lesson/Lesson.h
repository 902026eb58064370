// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DragTwin.h"
#include "model/Shot.h"
#include "model/ShotLog.h"

#include <QObject>

#include <optional>

class TickTimer;
namespace LaunchParameters {
struct Parameter;
}

// One lesson at the cannon: the launch the class sets up, the shot in the
// air, the log of every shot fired and the pace of the animation. It runs
// without a window: the window, the views, the table, the prediction and
// screen readers follow its signals, each on its own, so that none of them
// depends on what another has already done.
class Lesson : public QObject
{
    Q_OBJECT

public:
    explicit Lesson(QObject* parent = nullptr);
    ~Lesson() override;

    const Shot& shot() const { return m_shot; }
    const FlightModel& launch() const { return m_shot.flight(); }
    const ShotLog& log() const { return m_log; }
    // True while the ball, or its twin with air resistance, moves on every
    // tick.
    bool isTicking() const;
    // The twin of the shot in the picture, fired with air resistance on;
    // none before the next shot once it is off.
    const DragTwin* twin() const { return m_twin ? &*m_twin : nullptr; }
    // The ball (of DragBalls::kAll) every shot fired from now on also flies
    // with air resistance; none: no twin.
    std::optional<int> dragBall() const { return m_dragBall; }

    // The launch of the next shot: h0 in m, v0 in m/s, g in m/s². Values
    // outside the sliders' ranges, or no number at all, are refused.
    void setHeight(double metres);
    void setSpeed(double metresPerSecond);
    void setGravity(double metresPerSecondSquared);
    // Simulated time per tick for the speed positions 0, 1 and 2 (a tenth,
    // real time, ten times).
    void setAnimationSpeed(int position);

    void fire();
    // Pauses a flying shot or lets a paused one fly on.
    void togglePause();
    // The ball back on the cannon and the picture's trails gone; the log
    // keeps its shots.
    void reset();
    // One step of the animation, as the timer makes it.
    void tick();

    void setDragBall(std::optional<int> ball);

    // The range the class expects of the next shot fired.
    void predictNext(std::optional<double> metres);
    // The last shot carries marks at equal times from now on.
    void markLast(const TimeMarks& marks);
    // Forgets every shot; the trails in the picture stay.
    void clearLog();

signals:
    void launchChanged();
    // pictureCleared: the five trail colours were used up, so the new
    // trail starts a clean picture.
    void fired(bool pictureCleared);
    void ticked(const TickSample& sample);
    void paused();
    void resumed();
    void landed();
    // The twin's own ticks, on the shot's ticks and on after the shot has
    // landed, until it lands too.
    void twinTicked(const TickSample& sample);
    void twinLanded();
    void dragBallChanged();
    // After reset().
    void cleared();
    // Whenever a shot is added, changed or forgotten.
    void logChanged();

private:
    // The timer runs exactly while the shot's state ticks.
    void follow();
    // Sets one quantity of the launch when the parameter's range takes it.
    void setLaunchValue(const LaunchParameters::Parameter& parameter, double FlightModel::*quantity,
                        double value);

    bool twinFlies() const;

    Shot m_shot;
    ShotLog m_log;
    std::optional<int> m_dragBall;
    std::optional<DragTwin> m_twin;
    TickTimer* m_timer = nullptr;
};
