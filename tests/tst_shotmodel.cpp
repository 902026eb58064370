// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Shot.h"
#include "model/ShotLog.h"

#include <QTest>

#include <cmath>

namespace {

FlightModel defaultFlight()
{
    FlightModel flight;
    flight.h0 = LaunchParameters::height.value(60);
    flight.v0 = LaunchParameters::speed.value(2000);
    flight.g = LaunchParameters::gravity.value(98);
    return flight;
}

} // namespace

Q_DECLARE_METATYPE(ShotState)
Q_DECLARE_METATYPE(ShotEvent)

class TestShotModel : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void statesShowWhatTheyMean();
    void shotFliesToItsLandingTick_data();
    void shotFliesToItsLandingTick();
    void impact_data();
    void impact();
    void logKeepsEveryShot();
    void sixthShotClearsThePicture();
    void resetClearsTrailsNotTheLog();
};

// A row whose target equals its start is a refused event: next gives back the old state instead of
// reporting an error.
void TestShotModel::transitions_data()
{
    QTest::addColumn<ShotState>("from");
    QTest::addColumn<ShotEvent>("event");
    QTest::addColumn<ShotState>("to");
    using S = ShotState;
    using E = ShotEvent;
    QTest::newRow("fire from setup") << S::Setup << E::Fire << S::Flying;
    QTest::newRow("fire again after landing") << S::Landed << E::Fire << S::Flying;
    QTest::newRow("pause a flight") << S::Flying << E::Pause << S::Paused;
    QTest::newRow("continue") << S::Paused << E::Pause << S::Flying;
    QTest::newRow("no pause in setup") << S::Setup << E::Pause << S::Setup;
    QTest::newRow("no pause on the ground") << S::Landed << E::Pause << S::Landed;
    QTest::newRow("land") << S::Flying << E::Land << S::Landed;
    QTest::newRow("a paused ball does not land") << S::Paused << E::Land << S::Paused;
    QTest::newRow("reset a flight") << S::Flying << E::Reset << S::Setup;
    QTest::newRow("reset a paused shot") << S::Paused << E::Reset << S::Setup;
    QTest::newRow("reset after landing") << S::Landed << E::Reset << S::Setup;
}

void TestShotModel::transitions()
{
    QFETCH(ShotState, from);
    QFETCH(ShotEvent, event);
    QTEST(ShotStates::next(from, event), "to");
}

void TestShotModel::statesShowWhatTheyMean()
{
    // The sliders and the pause button never take input at the same time,
    // and only a flight ticks.
    for (ShotState state :
         {ShotState::Setup, ShotState::Flying, ShotState::Paused, ShotState::Landed}) {
        const ShotStateView& view = ShotStates::view(state);
        QVERIFY(view.setupEnabled != view.pauseEnabled);
        QCOMPARE(view.ticking, state == ShotState::Flying);
        QCOMPARE(view.pauseSaysContinue, state == ShotState::Paused);
        QCOMPARE(view.rangeShown, state != ShotState::Setup);
    }
}

// Landing is noticed at the first step past the true 1.1066 s. Steps of 0.001 s need 1107 of them,
// 0.01 s needs 111 and 0.1 s needs 12; the tick number is one more because the first tick samples
// the muzzle at time zero.
void TestShotModel::shotFliesToItsLandingTick_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("landingTick");
    QTest::addColumn<double>("timeAtLanding");
    // The default shot, 6 m at 200 m/s and 9,8 m/s², lands after 1,107 s.
    QTest::newRow("tenth of real time") << 0 << 1108 << 1.107;
    QTest::newRow("real time") << 1 << 112 << 1.11;
    QTest::newRow("ten times faster") << 2 << 13 << 1.2;
}

void TestShotModel::shotFliesToItsLandingTick()
{
    QFETCH(int, speed);
    QFETCH(double, timeAtLanding);
    Shot shot;
    shot.flight() = defaultFlight();
    shot.flight().dt = LaunchParameters::timeStep(speed);
    shot.fire();
    int tick = 0;
    TickSample sample;
    // The limit of 5000 ends the loop should the ball never land; the slowest row needs 1108
    // ticks.
    do {
        sample = shot.tick();
        ++tick;
        QCOMPARE(shot.state(), sample.landed ? ShotState::Landed : ShotState::Flying);
    } while (!sample.landed && tick < 5000);
    // The time is checked below to half a millisecond, half of the finest step, so being one step
    // off fails at every speed.
    QTEST(tick, "landingTick");
    // The landing tick's sample is the first below the ground line, taken
    // (tick − 1) steps after firing.
    QVERIFY2(std::abs(sample.time - timeAtLanding) < 0.0005,
             qPrintable(QString::number(sample.time, 'f', 6)));

    // Pausing holds the time; firing again starts from the muzzle.
    shot.fire();
    shot.tick();
    shot.togglePause();
    QCOMPARE(shot.state(), ShotState::Paused);
    // Firing out of a pause is a pair the transition table above leaves out: the shot goes
    // straight back to Flying with its time at zero.
    shot.fire();
    QCOMPARE(shot.flight().t, 0.0);
    QCOMPARE(shot.state(), ShotState::Flying);
}

// The speed is the root of v0² + 2·g·h and the angle is measured down from the horizontal. For the
// second row that is the root of 22500 + 400, or 151.3275 m/s, and a fall of 20 m/s against 150
// m/s gives 7.6 degrees.
void TestShotModel::impact_data()
{
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("v0");
    QTest::addColumn<int>("g");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("angle");
    QTest::newRow("defaults") << 60 << 2000 << 98 << 200.2938 << 3.1;
    QTest::newRow("10 m, 150 m/s, 20 m/s²") << 100 << 1500 << 200 << 151.3275 << 7.6;
    // Such a ball never comes down, yet both values stay defined: the launch speed and a level
    // path.
    QTest::newRow("without gravity") << 60 << 2000 << 0 << 200.0 << 0.0;
}

void TestShotModel::impact()
{
    QFETCH(int, h0);
    QFETCH(int, v0);
    QFETCH(int, g);
    QFETCH(double, speed);
    QFETCH(double, angle);
    FlightModel flight;
    flight.h0 = LaunchParameters::height.value(h0);
    flight.v0 = LaunchParameters::speed.value(v0);
    flight.g = LaunchParameters::gravity.value(g);
    QVERIFY2(std::abs(flight.impactSpeed() - speed) < 1e-3,
             qPrintable(QString::number(flight.impactSpeed(), 'f', 6)));
    // Wider than the tolerance for the speed, because the table gives angles to one decimal: 7.595
    // is written as 7.6.
    QVERIFY2(std::abs(flight.impactAngleDegrees() - angle) < 0.05,
             qPrintable(QString::number(flight.impactAngleDegrees(), 'f', 6)));
}

void TestShotModel::logKeepsEveryShot()
{
    ShotLog log;
    FlightModel flight = defaultFlight();
    // The first trail takes the first colour, on a fresh picture.
    QVERIFY(log.fire(flight));
    // Changing the same object after it was fired also shows that the log holds its own values:
    // the first entry must still have the range with gravity.
    flight.g = 0.0;
    QVERIFY(!log.fire(flight));

    QCOMPARE(log.shots().size(), 2);
    const LoggedShot& first = log.shots().at(0);
    QCOMPARE(first.number, 1);
    QCOMPARE(first.colourIndex, 0);
    // The range is v0 times the time of flight, 200 · 1.106567 = 221.3133 m. Both values are
    // optional and may be dereferenced here because this shot lands.
    QVERIFY(std::abs(*first.range - 221.3133) < 1e-3);
    QVERIFY(std::abs(*first.flightTime - 1.106567) < 1e-5);
    const LoggedShot& second = log.shots().at(1);
    QCOMPARE(second.number, 2);
    QCOMPARE(second.colourIndex, 1);
    QCOMPARE(second.g, 0.0);
    // A shot that never lands has neither a time of flight nor a range.
    QVERIFY(!second.flightTime);
    QVERIFY(!second.range);
}

// The result of fire tells whether the trail begins on a fresh picture: true for the first shot,
// false for the next four colours, and true again when the five are used up.
void TestShotModel::sixthShotClearsThePicture()
{
    ShotLog log;
    const FlightModel flight = defaultFlight();
    QVERIFY(log.fire(flight));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!log.fire(flight));
    QVERIFY(log.fire(flight));
    QCOMPARE(log.trailIndex(), 0);
    QCOMPARE(log.shots().size(), 6);
    // Clearing the picture marks the old entries as no longer drawn, but keeps them in the log.
    for (qsizetype i = 0; i < 5; ++i)
        QVERIFY(!log.shots().at(i).trailOnScreen);
    QVERIFY(log.shots().back().trailOnScreen);
}

void TestShotModel::resetClearsTrailsNotTheLog()
{
    ShotLog log;
    const FlightModel flight = defaultFlight();
    log.fire(flight);
    log.fire(flight);
    // Two of the five colours are used by now, so without this call the next shot would take
    // colour index 2 on the same picture.
    log.clearTrails();
    QCOMPARE(log.shots().size(), 2);
    QVERIFY(!log.shots().at(0).trailOnScreen && !log.shots().at(1).trailOnScreen);
    // The next trail takes the first colour again, on a picture already clean.
    QVERIFY(log.fire(flight));
    QCOMPARE(log.shots().back().colourIndex, 0);
}

QTEST_GUILESS_MAIN(TestShotModel)

#include "tst_shotmodel.moc"
