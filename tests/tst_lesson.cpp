// SPDX-License-Identifier: GPL-3.0-or-later
// Whole shots through the lesson alone, with no window: what it tells its
// followers, and when.
#include "lesson/Lesson.h"

#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cmath>
#include <limits>

// Each test builds its own Lesson, sets the launch, fires and then mostly calls tick() itself, so
// flights run without waiting for real time. Signal spies record what the lesson announces, and a
// TickSample in the signal carries the time, the distance and whether the flight has ended. The
// tests compare these with the shot's state, with the log of shots and with the formula for free
// fall. When a ball is chosen for air resistance, firing also makes a twin that flies beside the
// shot on the same ticks.
class TestLesson : public QObject
{
    Q_OBJECT

private slots:
    void wholeShotLandsOnTheRightTick_data();
    void wholeShotLandsOnTheRightTick();
    void neverLandingShotKeepsFlying();
    void pauseStopsTheClockUntilResumed();
    void resetClearsThePictureAndKeepsTheLog();
    void everySixthShotStartsACleanPicture();
    void launchOutsideTheSlidersIsRefused_data();
    void launchOutsideTheSlidersIsRefused();
    void shotFliesOnItsOwnClock();
    void twinLandsOnTheTickPastItsLanding_data();
    void twinLandsOnTheTickPastItsLanding();
    void twinWaitsWhileTheShotIsPaused();
    void twinsOnlyWhileAirResistanceIsOn();

private:
    // The setters ignore values outside the sliders' ranges and keep the old ones, so tests must
    // pass a height of 0.1 to 10, a speed of 150 to 300 and a gravity of 0 to 20 to get the launch
    // they ask for.
    static void setLaunch(Lesson& lesson, double h0, double v0, double g)
    {
        lesson.setHeight(h0);
        lesson.setSpeed(v0);
        lesson.setGravity(g);
    }
};

void TestLesson::wholeShotLandsOnTheRightTick_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("dt");
    // The steps are the single-precision constants, widened.
    QTest::newRow("a tenth of real time") << 0 << double(0.001f);
    QTest::newRow("real time") << 1 << double(0.01f);
    QTest::newRow("ten times faster") << 2 << double(0.1f);
}

void TestLesson::wholeShotLandsOnTheRightTick()
{
    QFETCH(int, speed);
    QFETCH(double, dt);
    Lesson lesson;
    setLaunch(lesson, 5.0, 200.0, 9.8);
    lesson.setAnimationSpeed(speed);
    QSignalSpy fired(&lesson, &Lesson::fired);
    QSignalSpy ticked(&lesson, &Lesson::ticked);
    QSignalSpy landed(&lesson, &Lesson::landed);

    lesson.fire();
    QCOMPARE(fired.count(), 1);
    QVERIFY(lesson.isTicking());
    QCOMPARE(lesson.shot().state(), ShotState::Flying);

    TickSample last;
    double before = 0.0;
    int ticks = 0;
    // The limit ends the loop should the shot never land. At the smallest step, 0.001 s, this fall
    // of about 1.01 s takes roughly a thousand ticks.
    while (lesson.isTicking() && ticks < 100000) {
        before = last.time;
        lesson.tick();
        // The spy keeps each signal's arguments as QVariants; the sample is the first argument of
        // the newest one.
        last = ticked.constLast().at(0).value<TickSample>();
        ++ticks;
        // The landing is announced on the very tick whose sample says so, neither earlier nor
        // later.
        QCOMPARE(landed.count(), last.landed ? 1 : 0);
    }
    // The time to fall 5 m does not depend on the speed: sqrt(10 / 9.8) = 1.0102 s. In steps of
    // 0.1 s the flight therefore ends at 1.1 s, after a sample at 1.0 s.
    const double landingTime = std::sqrt(2 * 5.0 / 9.8);
    // The first tick past the landing time ends the flight, and no later.
    QVERIFY(last.landed);
    QVERIFY2(last.time > landingTime && before <= landingTime,
             qPrintable(QStringLiteral("landed at %1 s, before %2 s").arg(last.time).arg(before)));
    // The small factor leaves room for rounding in the times.
    QVERIFY(std::abs(last.time - landingTime) <= dt * 1.0001);
    QCOMPARE(ticked.count(), ticks);
    QCOMPARE(lesson.shot().state(), ShotState::Landed);
    QCOMPARE(lesson.log().shots().size(), 1);
    // The range is logged from the exact landing time, 200 × 1.0102 = 202.03 m, not from the later
    // time of the last tick.
    QVERIFY(qFuzzyCompare(*lesson.log().shots().constFirst().range, 200.0 * landingTime));
}

// With zero gravity the ball stays at its height, so the log has no range to give and leaves it
// empty.
void TestLesson::neverLandingShotKeepsFlying()
{
    Lesson lesson;
    setLaunch(lesson, 5.0, 200.0, 0.0);
    QSignalSpy landed(&lesson, &Lesson::landed);
    lesson.fire();
    for (int i = 0; i < 10000; ++i)
        lesson.tick();
    QVERIFY(lesson.isTicking());
    QCOMPARE(landed.count(), 0);
    QVERIFY(!lesson.log().shots().constFirst().range);
}

void TestLesson::pauseStopsTheClockUntilResumed()
{
    Lesson lesson;
    setLaunch(lesson, 5.0, 200.0, 9.8);
    QSignalSpy paused(&lesson, &Lesson::paused);
    QSignalSpy resumed(&lesson, &Lesson::resumed);

    // Nothing to pause before a shot.
    lesson.togglePause();
    // Counts can't be negative, so a sum of zero means that neither signal came.
    QCOMPARE(paused.count() + resumed.count(), 0);

    lesson.fire();
    lesson.tick();
    lesson.togglePause();
    QCOMPARE(paused.count(), 1);
    QVERIFY(!lesson.isTicking());
    QCOMPARE(lesson.shot().state(), ShotState::Paused);

    lesson.togglePause();
    QCOMPARE(resumed.count(), 1);
    QVERIFY(lesson.isTicking());
    QCOMPARE(lesson.shot().state(), ShotState::Flying);
}

void TestLesson::resetClearsThePictureAndKeepsTheLog()
{
    Lesson lesson;
    setLaunch(lesson, 5.0, 200.0, 9.8);
    lesson.fire();
    lesson.tick();
    // The spies start after the shot, so they count what reset() sends and nothing from firing.
    QSignalSpy cleared(&lesson, &Lesson::cleared);
    QSignalSpy logChanged(&lesson, &Lesson::logChanged);

    lesson.reset();
    QCOMPARE(cleared.count(), 1);
    QVERIFY(logChanged.count() >= 1);
    QVERIFY(!lesson.isTicking());
    QCOMPARE(lesson.shot().state(), ShotState::Setup);
    // The shot stays in the log and is just marked as having no trail on the picture; emptying the
    // log takes clearLog().
    QCOMPARE(lesson.log().shots().size(), 1);
    QVERIFY(!lesson.log().shots().constFirst().trailOnScreen);

    lesson.clearLog();
    QVERIFY(lesson.log().shots().isEmpty());
}

void TestLesson::everySixthShotStartsACleanPicture()
{
    Lesson lesson;
    setLaunch(lesson, 5.0, 200.0, 9.8);
    QSignalSpy fired(&lesson, &Lesson::fired);
    QList<bool> cleared;
    // Firing again does not wait for a landing, so no ticks are needed between shots.
    for (int shot = 0; shot < 7; ++shot) {
        lesson.fire();
        cleared.append(fired.constLast().at(0).toBool());
    }
    // A picture holds five trails: the first shot starts one, shots two to five add to it, and the
    // sixth clears it.
    QCOMPARE(cleared, (QList<bool>{true, false, false, false, false, true, false}));
    // Trails are counted from 0 on each picture, and the seventh shot is the second on its
    // picture.
    QCOMPARE(lesson.log().trailIndex(), 1);
}

void TestLesson::launchOutsideTheSlidersIsRefused_data()
{
    QTest::addColumn<int>("quantity"); // 0 h0, 1 v0, 2 g
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    // Comparisons with NaN are false, so a check that merely asks whether a value is too low or
    // too high would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("lowest height") << 0 << 0.1 << true;
    QTest::newRow("cannon on the ground") << 0 << 0.0 << false;
    QTest::newRow("above the highest height") << 0 << 10.5 << false;
    QTest::newRow("highest speed") << 1 << 300.0 << true;
    QTest::newRow("speed below the slider") << 1 << 100.0 << false;
    QTest::newRow("speed not a number") << 1 << nan << false;
    QTest::newRow("no gravity") << 2 << 0.0 << true;
    QTest::newRow("gravity upwards") << 2 << -0.1 << false;
    QTest::newRow("infinite gravity") << 2 << inf << false;
}

void TestLesson::launchOutsideTheSlidersIsRefused()
{
    QFETCH(int, quantity);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    Lesson lesson;
    setLaunch(lesson, 5.0, 200.0, 9.8);
    // Created after the launch is set, so the three changes made there are not counted. The
    // accepted values differ from that launch, which makes each of them a real change.
    QSignalSpy changed(&lesson, &Lesson::launchChanged);
    const FlightModel before = lesson.launch();
    // The order must match the numbers in the quantity column: height, speed, gravity.
    const std::array<void (Lesson::*)(double), 3> setters{&Lesson::setHeight, &Lesson::setSpeed,
                                                          &Lesson::setGravity};
    (lesson.*setters[std::size_t(quantity)])(value);

    QCOMPARE(changed.count(), accepted ? 1 : 0);
    const std::array<double, 3> now{lesson.launch().h0, lesson.launch().v0, lesson.launch().g};
    const std::array<double, 3> was{before.h0, before.v0, before.g};
    // Just the quantity that was set may change, and only if it was accepted; the others keep
    // their old values.
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (accepted && i == std::size_t(quantity))
            QCOMPARE(now[i], value);
        else
            QCOMPARE(now[i], was[i]);
    }
}

void TestLesson::shotFliesOnItsOwnClock()
{
    Lesson lesson;
    // The shortest fall on offer, about 0.14 s, at the fastest animation, to keep the wait brief.
    setLaunch(lesson, 0.1, 150.0, 9.8);
    lesson.setAnimationSpeed(2);
    QSignalSpy landed(&lesson, &Lesson::landed);
    lesson.fire();
    // Runs the event loop until the landing is announced or the macro's time is up. The lesson's
    // own timer needs that loop to tick.
    QTRY_COMPARE(landed.count(), 1);
    QVERIFY(!lesson.isTicking());
}

void TestLesson::twinLandsOnTheTickPastItsLanding_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ball");
    // Pairs each of the three animation speeds with each ball in DragBalls::kAll, so a ball added
    // there is tested without a change here.
    for (int speed = 0; speed <= 2; ++speed)
        for (int ball = 0; ball < int(DragBalls::kAll.size()); ++ball)
            QTest::addRow("speed %d, %s", speed, DragBalls::kAll.at(ball).name) << speed << ball;
}

void TestLesson::twinLandsOnTheTickPastItsLanding()
{
    QFETCH(int, speed);
    QFETCH(int, ball);
    Lesson lesson;
    setLaunch(lesson, 6.0, 200.0, 9.8);
    lesson.setAnimationSpeed(speed);
    // Chosen before firing, because the twin is made together with the shot.
    lesson.setDragBall(ball);
    QSignalSpy ticked(&lesson, &Lesson::ticked);
    QSignalSpy twinTicked(&lesson, &Lesson::twinTicked);
    QSignalSpy twinLanded(&lesson, &Lesson::twinLanded);
    lesson.fire();
    QVERIFY(lesson.twin());
    const double landing = lesson.twin()->flight().landingTime();
    int ticks = 0;
    // Ticking goes on until the twin is down too, so this counts the whole of both flights.
    while (lesson.isTicking() && ticks < 100000) {
        lesson.tick();
        ++ticks;
    }
    // The twin falls longer than the shot and ticks on after it has landed
    // (or lands on the same tick, ten times faster),
    // at the very times the shot's own clock would read.
    QCOMPARE(lesson.shot().state(), ShotState::Landed);
    QVERIFY(twinTicked.count() >= ticked.count());
    for (int i = 0; i < ticked.count(); ++i)
        QCOMPARE(twinTicked.at(i).at(0).value<TickSample>().time,
                 ticked.at(i).at(0).value<TickSample>().time);
    QCOMPARE(twinTicked.count(), ticks);
    QCOMPARE(twinLanded.count(), 1);
    // The first tick past its landing time lands it, and no later.
    const TickSample last = twinTicked.constLast().at(0).value<TickSample>();
    // The last sample but one. The fall takes more than a second, so even steps of 0.1 s give well
    // over two samples.
    const TickSample before = twinTicked.at(ticks - 2).at(0).value<TickSample>();
    QVERIFY(last.landed);
    QVERIFY(!before.landed);
    QVERIFY2(
        last.time > landing && before.time <= landing,
        qPrintable(QStringLiteral("landed at %1 s, before %2 s").arg(last.time).arg(before.time)));
    // The last sample holds the exact landing distance, not the distance at the slightly later
    // time of the tick, and so the log can show the same number.
    QCOMPARE(last.s, lesson.twin()->flight().landingDistance());
    QCOMPARE(*lesson.log().shots().constLast().airRange, last.s);
}

void TestLesson::twinWaitsWhileTheShotIsPaused()
{
    Lesson lesson;
    setLaunch(lesson, 6.0, 200.0, 9.8);
    lesson.setDragBall(2);
    QSignalSpy twinTicked(&lesson, &Lesson::twinTicked);
    lesson.fire();
    lesson.tick();
    lesson.togglePause();
    QVERIFY(!lesson.isTicking());
    lesson.togglePause();
    lesson.tick();
    QCOMPARE(twinTicked.count(), 2);
    // The first tick shows time zero and the second one step, so the pause between them added no
    // time.
    QCOMPARE(twinTicked.constLast().at(0).value<TickSample>().time, lesson.launch().dt);
    // Reset puts both away.
    lesson.reset();
    QVERIFY(!lesson.twin());
    QVERIFY(!lesson.isTicking());
}

void TestLesson::twinsOnlyWhileAirResistanceIsOn()
{
    Lesson lesson;
    setLaunch(lesson, 6.0, 200.0, 0.0);
    // No ball has been chosen yet, and so there is no twin and the log names no ball.
    lesson.fire();
    QVERIFY(!lesson.twin());
    QVERIFY(!lesson.log().shots().constLast().airBall);
    // Without gravity neither ever lands; the table says so of both.
    lesson.setDragBall(1);
    lesson.fire();
    QVERIFY(lesson.twin()->flight().neverLands());
    // The log keeps the index of the ball even though its range stays empty.
    QCOMPARE(lesson.log().shots().constLast().airBall, 1);
    QVERIFY(!lesson.log().shots().constLast().airRange);
    // An empty optional turns air resistance off, and the next shot flies alone again.
    lesson.setDragBall(std::nullopt);
    lesson.fire();
    QVERIFY(!lesson.twin());
    QVERIFY(!lesson.log().shots().constLast().airBall);
}

// A QCoreApplication is enough, as it brings the event loop that the lesson's timer needs.
QTEST_GUILESS_MAIN(TestLesson)
#include "tst_lesson.moc"
