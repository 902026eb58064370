// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlightLaunch.h"
#include "model/FlightModel.h"
#include "model/ShotLog.h"
#include "model/TimeMarks.h"
#include "model/TrailProbe.h"
#include "model/VelocityArrows.h"
#include "model/WorkedSolution.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <numbers>

// Checks the figures and the Czech texts behind the teaching views against formulas worked out
// again in the tests, with no window open. Most tests come in pairs: a method ending in _data
// fills a table, and its partner runs once a row, fetching the columns by name. Flights are built
// by launch() from height, speed and gravity, in that order. FlightModel is itself a column in
// several tables, which the metatype declaration serves. The tests share only Qt's default locale,
// set afresh before each run; the later ones also map metres to image pixels through a hand-made
// frame.
Q_DECLARE_METATYPE(FlightModel)

namespace {
// Two decimals with a decimal comma, as a Czech pupil writes them.
QString czech(double value, int decimals = 2)
{
    // QString::number ignores the default locale and groups no thousands, so the point is the one
    // character to change: 9.8 gives "9,80". The expected texts thus do not lean on the locale
    // under test.
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}
} // namespace

// The worked solution's texts, the interval of the marks at equal times and
// the dropped ball, all of which the teaching views only draw.
class TestTeachingModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so a test
    // that changes the default locale cannot pass the change on to the next one.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void workedSolution_data();
    void workedSolution();
    // The same launches serve both tests of the solution, so a row added to the one table is
    // checked both against the formulas and against the range shown.
    void workedSolutionRangeIsTheRangeShown_data() { workedSolution_data(); }
    void workedSolutionRangeIsTheRangeShown();
    void workedSolutionWithoutGravity();
    void spokenSolutionSaysTheRoot();

    void markInterval_data();
    void markInterval();
    void marksAreRecordedWithTheirShot();

    void droppedBallFallsAndStops_data();
    void droppedBallFallsAndStops();

    void velocityAtTime_data();
    void velocityAtTime();
    void arrowsReadableAtTheDefaultLanding();
    void arrowsLieAlongTheTrail_data();
    void arrowsLieAlongTheTrail();

    void probeFindsTheNearestTime_data();
    void probeFindsTheNearestTime();
    void probeReadingText();
    void probeSteps_data();
    void probeSteps();
    void probeReadingsForASpreadsheet();
};

// Every row needs gravity above zero: both tests that use it divide by g or read the solution's
// second line, and a flight without gravity has just one line.
void TestTeachingModel::workedSolution_data()
{
    QTest::addColumn<double>("h0");
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("g");
    QTest::newRow("default 6 m, 200 m/s, 9,8 m/s²") << 6.0 << 200.0 << 9.8;
    QTest::newRow("highest launch 10 m") << 10.0 << 200.0 << 9.8;
    QTest::newRow("lowest launch 0,1 m at 300 m/s") << 0.1 << 300.0 << 9.8;
    QTest::newRow("strongest gravity 20 m/s² at 150 m/s") << 6.0 << 150.0 << 20.0;
}

void TestTeachingModel::workedSolution()
{
    QFETCH(double, h0);
    QFETCH(double, v0);
    QFETCH(double, g);
    // For 6 m, 200 m/s and 9,8 m/s²: t = √(12 / 9,8) = 1,1066 s, v = √(40000 + 117,6) = 200,29 m/s
    // and α = 3,1°. Rounding belongs to the text alone. The range is 200 · 1,1066 = 221,31 m,
    // whereas the rounded 1,11 s would give 222,00 m.
    const double t = std::sqrt(2 * h0 / g);
    const double v = std::hypot(v0, std::sqrt(2 * g * h0));
    const double alpha = std::atan(std::sqrt(2 * g * h0) / v0) * 180 / std::numbers::pi;
    const QString root = QStringLiteral("√(2 · %1 / %2)").arg(czech(h0), czech(g));
    // The whole list is compared, so the number of lines, their order and even the six spaces
    // between v and α on the last line are part of what is checked.
    const QStringList expected{
        QStringLiteral("t = √(2h₀ / g) = ") + root + QStringLiteral(" s ≐ ") + czech(t) +
            QStringLiteral(" s"),
        QStringLiteral("s = v₀ · √(2h₀ / g) = ") + czech(v0) + QStringLiteral(" · ") + root +
            QStringLiteral(" m ≐ ") + czech(v0 * t) + QStringLiteral(" m"),
        QStringLiteral("v = √(v₀² + 2gh₀) ≐ ") + czech(v) +
            QStringLiteral(" m/s      α = arctg(√(2gh₀) / v₀) ≐ ") + czech(alpha, 1) +
            QStringLiteral("°"),
    };
    QCOMPARE(WorkedSolution::lines(launch(h0, v0, g)), expected);
}

void TestTeachingModel::workedSolutionRangeIsTheRangeShown()
{
    QFETCH(double, h0);
    QFETCH(double, v0);
    QFETCH(double, g);
    // Two texts of the program are held against each other here, not against a formula: a pupil
    // sees both at once, and a difference in the last digit would show.
    const FlightModel flight = launch(h0, v0, g);
    // "Dolet: s = 221,31 m" ends the same way as the range's line.
    const QString range = flight.rangeText().section(QLatin1Char('='), 1).trimmed();
    QVERIFY2(WorkedSolution::lines(flight).at(1).endsWith(QStringLiteral("≐ ") + range),
             qPrintable(WorkedSolution::lines(flight).at(1) + QStringLiteral(" / ") + range));
}

void TestTeachingModel::workedSolutionWithoutGravity()
{
    // The falling time would divide by zero here, so a single sentence has to replace all three
    // lines, with no infinity or NaN printed as a number.
    QCOMPARE(WorkedSolution::lines(launch(6, 200, 0)),
             QStringList{
                 QStringLiteral("t → ∞: koule nikdy nedopadne, protože nezrychluje směrem dolů")});
}

void TestTeachingModel::spokenSolutionSaysTheRoot()
{
    // The spoken form is made from the finished lines, not from the flight, so a change to the
    // wording or signs of lines() reaches this test as well.
    const QString said = WorkedSolution::spoken(WorkedSolution::lines(launch(6, 200, 9.8)));
    QVERIFY2(said.startsWith(QStringLiteral(
                 "t = odmocnina z (2 h nula děleno g) = odmocnina z (2 krát 6,00 děleno 9,80) s "
                 "přibližně 1,11 s.")),
             qPrintable(said));
    // Each of these signs is a single QChar, so the loop tests them one by one; a sign left over
    // would reach a screen reader instead of its word.
    for (const QChar sign : QStringLiteral("√≐·₀²α"))
        QVERIFY2(!said.contains(sign), qPrintable(said));
    QVERIFY(WorkedSolution::spoken(WorkedSolution::lines(launch(6, 200, 0)))
                .startsWith(QStringLiteral("t jde do nekonečna: koule nikdy nedopadne")));
}

void TestTeachingModel::markInterval_data()
{
    // The time that decides is the landing, or without gravity the moment the ball leaves the
    // visible distance: 550 m / 200 m/s = 2,75 s. Marks stand at whole multiples of the interval,
    // from the first one on, none at the muzzle.
    QTest::addColumn<FlightModel>("flight");
    QTest::addColumn<double>("visibleDistance");
    // The least distance in metres between neighbouring marks; 0 asks for none. At 300 m/s an
    // interval of 0,01 s puts them 3 m apart, too close for 7,4 m, while 0,05 s gives 15 m and
    // leaves marks at 0,05 s and 0,10 s before the landing at 0,143 s.
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("interval");
    QTest::addColumn<int>("count");
    // Landing times 1,107 s, 1,429 s, 0,143 s, 0,775 s; without gravity the
    // ball leaves a 550-m picture after 2,75 s.
    QTest::newRow("default: 0,1 s, 11 marks") << launch(6, 200, 9.8) << 550.0 << 0.0 << 0.1 << 11;
    QTest::newRow("10 m: 0,1 s, 14 marks") << launch(10, 200, 9.8) << 550.0 << 0.0 << 0.1 << 14;
    QTest::newRow("0,1 m: 0,01 s, 14 marks") << launch(0.1, 300, 9.8) << 550.0 << 0.0 << 0.01 << 14;
    // The landing is at √(12 / 20) = 0,775 s, so the fifteenth mark, at 0,75 s, still fits and a
    // sixteenth, at 0,80 s, does not.
    QTest::newRow("g = 20: 0,05 s, exactly 15 marks")
        << launch(6, 150, 20) << 550.0 << 0.0 << 0.05 << 15;
    QTest::newRow("g = 0: until it leaves the picture")
        << launch(6, 200, 0) << 550.0 << 0.0 << 0.2 << 13;
    QTest::newRow("a long flight: whole seconds")
        << launch(10, 200, 0.1) << 550.0 << 0.0 << 1.0 << 14;
    // Landing at exactly 1 s: a tenth mark would stand under the ball.
    QTest::newRow("4,9 m: lands on a mark's time, 9 marks")
        << launch(4.9, 200, 9.8) << 550.0 << 0.0 << 0.1 << 9;
    // Marks at least 7,4 m apart (9 px at 1×): a short flight along the
    // ground gets fewer, separate ones; a longer flight is not touched.
    QTest::newRow("0,1 m, kept 7,4 m apart: 0,05 s, 2 marks")
        << launch(0.1, 300, 9.8) << 550.0 << 7.4 << 0.05 << 2;
    QTest::newRow("default, kept 7,4 m apart: as before")
        << launch(6, 200, 9.8) << 550.0 << 7.4 << 0.1 << 11;
}

void TestTeachingModel::markInterval()
{
    QFETCH(FlightModel, flight);
    QFETCH(double, visibleDistance);
    QFETCH(double, gap);
    QFETCH(double, interval);
    QFETCH(int, count);
    const TimeMarks marks = TimeMarks::forFlight(flight, visibleDistance, gap);
    // Exactly: the marks stand at the very times a pupil reads off them.
    QCOMPARE(marks.interval, interval);
    QCOMPARE(marks.count, count);
    const double end = flight.neverLands() ? visibleDistance / flight.v0 : flight.landingTime();
    // Together the two checks fix the count from both sides: the last mark is strictly before the
    // end, and one more would reach or pass it. For 4,9 m the ninth is at 0,9 s, and the tenth
    // would fall on the landing at 1 s.
    QVERIFY(marks.timeOf(marks.count) < end);
    QVERIFY(marks.timeOf(marks.count + 1) >= end);
}

void TestTeachingModel::marksAreRecordedWithTheirShot()
{
    ShotLog log;
    log.fire(launch(6, 200, 9.8));
    log.fire(launch(10, 200, 9.8));
    // Marks are attached after firing and belong to the latest shot alone. The first shot must
    // stay without them, and the second must keep its own launch height.
    log.markLast(TimeMarks::before(1.0));
    QVERIFY(!log.shots().at(0).marks);
    QCOMPARE(log.shots().at(1).marks->interval, 0.1);
    QCOMPARE(log.shots().at(1).launch().h0, 10.0);
}

void TestTeachingModel::droppedBallFallsAndStops_data()
{
    QTest::addColumn<FlightModel>("flight");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("height");
    QTest::newRow("at firing, at the muzzle") << launch(6, 200, 9.8) << 0.0 << 6.0;
    QTest::newRow("after 1 s, 4,9 m lower") << launch(6, 200, 9.8) << 1.0 << 6.0 - 4.9;
    // The bare formula would give 6 − 4,9 · 1,44 = −1,06 m, so the height has to be held at the
    // ground. QCOMPARE of doubles is relative, which means that against 0,0 nothing but an exact
    // zero passes.
    QTest::newRow("after the landing, on the ground") << launch(6, 200, 9.8) << 1.2 << 0.0;
    QTest::newRow("without gravity, at the muzzle") << launch(6, 200, 0) << 100.0 << 6.0;
}

void TestTeachingModel::droppedBallFallsAndStops()
{
    QFETCH(FlightModel, flight);
    QFETCH(double, time);
    QFETCH(double, height);
    QCOMPARE(flight.droppedHeightAt(time), height);
    // On every tick, exactly where the fired ball is, until the fired one lands.
    if (!FlightModel::hasLanded(flight.heightAt(time)))
        QCOMPARE(flight.droppedHeightAt(time), flight.heightAt(time));
}

void TestTeachingModel::velocityAtTime_data()
{
    QTest::addColumn<FlightModel>("flight");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("vx");
    // Positive downwards, the opposite sense to the height: after 0,52 s it is 9,8 · 0,52 = 5,096
    // m/s.
    QTest::addColumn<double>("vy");
    QTest::addColumn<double>("speed");
    QTest::newRow("default, at the muzzle")
        << launch(6.0, 200.0, 9.8) << 0.0 << 200.0 << 0.0 << 200.0;
    QTest::newRow("default, 0,52 s")
        << launch(6.0, 200.0, 9.8) << 0.52 << 200.0 << 5.096 << std::hypot(200.0, 5.096);
    // At the landing the speed is the impact speed of the worked solution.
    const FlightModel standard = launch(6.0, 200.0, 9.8);
    QTest::newRow("default, landing") << standard << standard.landingTime() << 200.0
                                      << std::sqrt(2 * 9.8 * 6.0) << standard.impactSpeed();
    QTest::newRow("g = 20, 1 s") << launch(10.0, 150.0, 20.0) << 1.0 << 150.0 << 20.0
                                 << std::hypot(150.0, 20.0);
    QTest::newRow("g = 0, 3 s") << launch(6.0, 300.0, 0.0) << 3.0 << 300.0 << 0.0 << 300.0;
}

void TestTeachingModel::velocityAtTime()
{
    QFETCH(FlightModel, flight);
    QFETCH(double, time);
    QFETCH(double, vx);
    QFETCH(double, vy);
    QFETCH(double, speed);
    QCOMPARE(flight.horizontalSpeedAt(time), vx);
    // An absolute tolerance, because some rows expect 0, where a relative comparison would allow
    // no rounding at all. The horizontal speed never changes in flight, so it is compared directly
    // above.
    QVERIFY(std::abs(flight.verticalSpeedAt(time) - vy) < 1e-9);
    QVERIFY(std::abs(flight.speedAt(time) - speed) < 1e-9);
}

// τ is long enough that both components of the default shot's landing
// velocity are at least 20 px at 1×, and short enough that the steepest
// launch keeps its arrows inside a 10-m picture.
void TestTeachingModel::arrowsReadableAtTheDefaultLanding()
{
    SceneGeometry::Frame frame;
    frame.origin = QPoint(67, 429);
    frame.xScale = SceneGeometry::defaultXScale();
    const FlightModel standard = launch(6.0, 200.0, 9.8);
    const VelocityArrows::Arrows arrows =
        VelocityArrows::at(frame, standard, standard.landingTime());
    const double vx = arrows.vx.x() - arrows.start.x();
    // Image rows grow downwards, so a falling ball's vertical arrow has a positive length here.
    // The two comparisons below keep each component arrow strictly along its own axis.
    const double vy = arrows.vy.y() - arrows.start.y();
    QVERIFY2(vx >= 20.0 && vy >= 20.0, qPrintable(QStringLiteral("%1, %2").arg(vx).arg(vy)));
    QCOMPARE(arrows.vx.y(), arrows.start.y());
    QCOMPARE(arrows.vy.x(), arrows.start.x());

    // It lands after √(20 / 20) = 1 s, falling at 20 m/s, which over a tenth of a second is a
    // shift of 2 m.
    const FlightModel steepest = launch(10.0, 150.0, 20.0);
    const VelocityArrows::Arrows steep =
        VelocityArrows::at(frame, steepest, steepest.landingTime());
    QVERIFY(steep.vy.y() - steep.start.y() < 100.0);
    QCOMPARE(VelocityArrows::legend(false),
             QStringLiteral("šipky v: posun za 0,1 s · g: přírůstek v za 1 s"));
}

void TestTeachingModel::arrowsLieAlongTheTrail_data()
{
    QTest::addColumn<FlightModel>("flight");
    QTest::addColumn<double>("time");
    QTest::newRow("default, 0,5 s") << launch(6.0, 200.0, 9.8) << 0.5;
    QTest::newRow("g = 20, 0,9 s") << launch(10.0, 150.0, 20.0) << 0.9;
    QTest::newRow("g = 0") << launch(6.0, 200.0, 0.0) << 1.0;
}

// The v arrow is the trail's tangent: a step of the trail a thousandth of
// τ long points the same way in pixels.
void TestTeachingModel::arrowsLieAlongTheTrail()
{
    QFETCH(FlightModel, flight);
    QFETCH(double, time);
    SceneGeometry::Frame frame;
    frame.origin = QPoint(67, 429);
    frame.xScale = SceneGeometry::defaultXScale();
    const VelocityArrows::Arrows arrows = VelocityArrows::at(frame, flight, time);
    const double dt = VelocityArrows::kTau / 1000;
    // The step is measured from the arrow's own start, so the check also relies on the arrows
    // starting at the trail's point for this time.
    const QPointF step =
        SceneGeometry::imagePoint(frame, flight.distanceAt(time + dt), flight.heightAt(time + dt)) -
        arrows.start;
    const QPointF v = arrows.v - arrows.start;
    // Divided by both lengths, the cross product is the sine of the angle between arrow and step,
    // so the limit of 1e-3 is an angle of about 0,06°, whatever the arrow's length in pixels.
    const double cross = v.x() * step.y() - v.y() * step.x();
    QVERIFY(std::abs(cross) / (std::hypot(v.x(), v.y()) * std::hypot(step.x(), step.y())) < 1e-3);
    QCOMPARE(arrows.g.has_value(), !flight.neverLands());
}

namespace {
SceneGeometry::Frame sceneFrame()
{
    SceneGeometry::Frame frame;
    frame.origin = QPoint(67, 429);
    frame.xScale = SceneGeometry::defaultXScale();
    return frame;
}
} // namespace

void TestTeachingModel::probeFindsTheNearestTime_data()
{
    QTest::addColumn<FlightModel>("flight");
    // Where the drawn trail stops, in seconds: the landing, or earlier for a ball still in flight.
    // The answer must stay between 0 and this, so pointers left of the axis or beyond the ball are
    // given the nearer end.
    QTest::addColumn<double>("end");
    // Image pixels from the trail's point at t: along the trail, and across
    // it to its upper side.
    QTest::addColumn<QPointF>("offset");
    // The pointer is built from the trail's point at this time; the time to be found is a column
    // of its own.
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("expected");
    const FlightModel standard = launch(6.0, 200.0, 9.8);
    const double landing = standard.landingTime();
    QTest::newRow("on the trail, 0,52 s") << standard << landing << QPointF() << 0.52 << 0.52;
    QTest::newRow("on the trail, at the muzzle") << standard << landing << QPointF() << 0.0 << 0.0;
    QTest::newRow("on the trail, landing")
        << standard << landing << QPointF() << landing << landing;
    // Across the trail: the normal at t leads back to t.
    QTest::newRow("above the trail") << standard << landing << QPointF(0, 6) << 0.1 << 0.1;
    QTest::newRow("below the trail") << standard << landing << QPointF(0, -9) << 0.8 << 0.8;
    QTest::newRow("left of the axis") << standard << landing << QPointF(-8, 0) << 0.0 << 0.0;
    QTest::newRow("past the landing") << standard << landing << QPointF(9, 2) << landing << landing;
    QTest::newRow("a flying trail ends at the ball")
        << standard << 0.5 << QPointF(40, 0) << 0.5 << 0.5;
    QTest::newRow("g = 20, steep") << launch(10.0, 150.0, 20.0) << 1.0 << QPointF() << 0.83 << 0.83;
    QTest::newRow("g = 0, a level line")
        << launch(6.0, 200.0, 0.0) << 3.0 << QPointF(0, -7) << 1.7 << 1.7;
    QTest::newRow("h0 = 0,1 m") << launch(0.1, 300.0, 9.8) << launch(0.1, 300.0, 9.8).landingTime()
                                << QPointF() << 0.1 << 0.1;
}

void TestTeachingModel::probeFindsTheNearestTime()
{
    QFETCH(FlightModel, flight);
    QFETCH(double, end);
    QFETCH(QPointF, offset);
    QFETCH(double, time);
    QFETCH(double, expected);
    const SceneGeometry::Frame frame = sceneFrame();
    const QPointF at =
        SceneGeometry::imagePoint(frame, flight.distanceAt(time), flight.heightAt(time));
    const QPointF ahead = SceneGeometry::imagePoint(frame, flight.distanceAt(time + 1e-6),
                                                    flight.heightAt(time + 1e-6)) -
                          at;
    const QPointF along = ahead / std::hypot(ahead.x(), ahead.y());
    // A quarter turn of the unit step: for a level trail, along = (1, 0) gives up = (0, −1), which
    // is upwards in an image. An offset of (0, 6) therefore lies 6 px over the trail.
    const QPointF up(along.y(), -along.x());
    const QPointF point = at + along * offset.x() + up * offset.y();
    const double found = TrailProbe::nearestTime(frame, flight, end, point);
    // A ten-thousandth of a second moves the point by a fortieth of a pixel.
    QVERIFY2(std::abs(found - expected) < 1e-4, qPrintable(QString::number(found, 'g', 10)));
    // Off the trail and between its ends, the shortest distance must be the offset itself. The
    // check is not asked for on the trail or when the answer is one of the ends.
    QVERIFY(std::abs(TrailProbe::pixelDistance(frame, flight, found, point) -
                     std::hypot(offset.x(), offset.y())) < 0.05 ||
            offset.isNull() || found == end || found == 0.0);
}

void TestTeachingModel::probeReadingText()
{
    const FlightModel standard = launch(6.0, 200.0, 9.8);
    // At 0,52 s: x = 200 · 0,52 = 104 m, h = 6 − 4,9 · 0,2704 = 4,675 m and v = √(200² + 5,096²) =
    // 200,065 m/s. The reading keeps full precision, and rounding to two decimals happens only in
    // the text.
    const TrailProbe::Reading reading = TrailProbe::readingAt(standard, 0.52);
    QCOMPARE(reading.x, standard.distanceAt(0.52));
    QCOMPARE(reading.h, standard.heightAt(0.52));
    QCOMPARE(reading.v, standard.speedAt(0.52));
    QCOMPARE(TrailProbe::text(reading),
             QStringLiteral("t = 0,52 s · x = 104,00 m · h = 4,68 m · vₓ = 200,00 m/s · "
                            "v_y = 5,10 m/s · v ≐ 200,06 m/s"));
    // Without gravity nothing falls.
    QVERIFY(TrailProbe::text(TrailProbe::readingAt(launch(6.0, 200.0, 0.0), 2.0))
                .contains(QStringLiteral("h = 6,00 m · vₓ = 200,00 m/s · v_y = 0,00 m/s")));
}

void TestTeachingModel::probeSteps_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("expected");
    const double landing = launch(6.0, 200.0, 9.8).landingTime();
    QTest::newRow("forwards from the muzzle") << 0.0 << 1 << 0.1;
    QTest::newRow("forwards between marks") << 0.37 << 1 << 0.4;
    // The delicate row: in binary 0,3 / 0,1 comes out just under 3, so rounding the quotient down
    // and adding one would land on 0,3 again and the step would never move on.
    QTest::newRow("forwards from a mark") << 0.3 << 1 << 0.4;
    QTest::newRow("backwards between marks") << 0.37 << -1 << 0.3;
    QTest::newRow("backwards from a mark") << 0.4 << -1 << 0.3;
    // The next multiple, 1,2 s, lies past the landing at 1,107 s, so the step is cut short there;
    // the row below goes back to 1,1 s, not to 1,007 s.
    QTest::newRow("forwards stops at the landing") << 1.1 << 1 << landing;
    QTest::newRow("backwards from the landing") << landing << -1 << 1.1;
    QTest::newRow("backwards stops at the muzzle") << 0.0 << -1 << 0.0;
}

void TestTeachingModel::probeSteps()
{
    QFETCH(double, from);
    QFETCH(int, direction);
    QFETCH(double, expected);
    const double landing = launch(6.0, 200.0, 9.8).landingTime();
    // Multiples of 0,1 are not exact in binary (3 · 0,1 is slightly above 0,3), hence the small
    // tolerance.
    QVERIFY(std::abs(TrailProbe::steppedTime(from, 0.1, landing, direction) - expected) < 1e-12);
}

void TestTeachingModel::probeReadingsForASpreadsheet()
{
    QLocale::setDefault(QLocale::c()); // the copy has decimal commas whatever the settings
    const FlightModel standard = launch(6.0, 200.0, 9.8);
    // The numbers 1 and 3 leave a gap on purpose: the first column must carry the number handed
    // in, not the row's position.
    const QString text = TrailProbe::tabSeparated(
        {{1, TrailProbe::readingAt(standard, 0.5)}, {3, TrailProbe::readingAt(standard, 1.0)}});
    const QStringList rows = text.split(QLatin1Char('\n'));
    // The heading, two readings and an empty piece after the last line break, so every row, the
    // last included, ends with one.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0), QStringLiteral("č.\tt [s]\tx [m]\th [m]\tvₓ [m/s]\tv_y [m/s]\tv [m/s]"));
    // Three decimals here against two in the reading's text: h = 6 − 4,9 · 0,25 = 4,775 m, v =
    // √(40000 + 24,01) = 200,060 m/s.
    QCOMPARE(rows.at(1), QStringLiteral("1\t0,500\t100,000\t4,775\t200,000\t4,900\t200,060"));
    QCOMPARE(rows.at(2).section(QLatin1Char('\t'), 0, 1), QStringLiteral("3\t1,000"));
    QVERIFY(rows.at(3).isEmpty());
}

// The main function made here starts a QCoreApplication without a display, so code tested in this
// class must not need fonts, pixmaps or widgets.
QTEST_GUILESS_MAIN(TestTeachingModel)
#include "tst_teachingmodel.moc"
