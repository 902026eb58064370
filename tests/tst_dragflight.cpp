// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlightLaunch.h"
#include "model/DragBall.h"
#include "model/DragFlight.h"
#include "model/DragText.h"

#include <QFile>
#include <QLocale>
#include <QTest>

#include <cmath>

// Builds DragFlight objects from a launch and a ball's drag factor and compares them with stored
// figures, with the vacuum FlightModel, with a halved step and with DragFlight::step() called by
// hand. Most tests are pairs in which a _data() function fills the rows and the test of the same
// name fetches them by column name, so names and types must agree on both sides. FlightModel
// travels in such columns, which is why it is declared as a metatype here. The last two pairs
// check the Czech texts made from the same objects.
Q_DECLARE_METATYPE(FlightModel)

namespace {
// Energy per kilogram, so no mass is needed: at 200 m/s, 6 m up and g = 9.8 it is 20000 + 58.8 =
// 20058.8 J/kg. Without drag it would stay constant.
double energy(const DragFlight::State& s, double g)
{
    return (s.vx * s.vx + s.vy * s.vy) / 2 + g * s.h;
}

// The table tools/make-drag-reference computed with mpmath; the balls in
// the menu's order.
void addReferenceRows()
{
    QTest::addColumn<int>("ball");
    QTest::addColumn<FlightModel>("flight");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("range");
    QFile file(QStringLiteral(":/drag-reference.csv"));
    // A failed check returns from this helper only; the _data() functions have nothing after the
    // call, so no further rows are added.
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // A name's position here becomes the index into DragBalls::kAll, so both must keep the same
    // order.
    const QStringList balls{QStringLiteral("cannon"), QStringLiteral("tennis"),
                            QStringLiteral("table-tennis")};
    int rows = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // The fields are ball, h0, v0, g, landing time and range. A blank line splits into one
        // field and fails the size check.
        const QStringList f = line.split(QLatin1Char(','));
        QCOMPARE(f.size(), 6);
        QTest::addRow("%s, h0 %s m, v0 %s m/s, g %s", qPrintable(f[0]), qPrintable(f[1]),
                      qPrintable(f[2]), qPrintable(f[3]))
            << int(balls.indexOf(f[0])) << launch(f[1].toDouble(), f[2].toDouble(), f[3].toDouble())
            << f[4].toDouble() << f[5].toDouble();
        ++rows;
    }
    // 3 balls × 3 heights × 2 speeds × 2 gravities.
    QCOMPARE(rows, 36);
}
} // namespace

// The flight with air resistance, checked against a table worked out
// independently at high precision, and against what physics says at its
// limits.
class TestDragFlight : public QObject
{
    Q_OBJECT

private slots:
    // The default locale is shared by the whole process. It is set before each data row, because
    // the expected texts have decimal commas, and cleanupTestCase() puts the C locale back at the
    // end.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void agreesWithTheReference_data() { addReferenceRows(); }
    void agreesWithTheReference();
    void halvingTheStepChangesNothing_data() { addReferenceRows(); }
    void halvingTheStepChangesNothing();

    void withoutDragAsInVacuum_data();
    void withoutDragAsInVacuum();
    void speedAndEnergyOnlyFall_data();
    void speedAndEnergyOnlyFall();
    void droppedBallReachesTerminalSpeed_data();
    void droppedBallReachesTerminalSpeed();
    void withoutGravitySlowsSidewaysForever_data();
    void withoutGravitySlowsSidewaysForever();

    void ballTexts_data();
    void ballTexts();
    void twinTexts_data();
    void twinTexts();
};

void TestDragFlight::agreesWithTheReference()
{
    QFETCH(int, ball);
    QFETCH(FlightModel, flight);
    QFETCH(double, time);
    QFETCH(double, range);
    const DragFlight drag(flight, DragBalls::kAll.at(ball).dragFactor());
    // The tolerances are absolute: 0.1 ms for the time here and 1 mm for the range below.
    QVERIFY2(std::abs(drag.landingTime() - time) < 1e-4,
             qPrintable(QString::number(drag.landingTime() - time)));
    QVERIFY2(std::abs(drag.landingDistance() - range) < 1e-3,
             qPrintable(QString::number(drag.landingDistance() - range)));
    // Air resistance only ever shortens the range and lengthens the fall.
    QVERIFY(drag.landingDistance() < flight.landingDistance());
    QVERIFY(drag.landingTime() > flight.landingTime());
}

void TestDragFlight::halvingTheStepChangesNothing()
{
    QFETCH(int, ball);
    QFETCH(FlightModel, flight);
    const double k = DragBalls::kAll.at(ball).dragFactor();
    const DragFlight chosen(flight, k);
    // Both flights share the launch and the drag factor and differ only in the step setting, so
    // any gap between them comes from the integration. The limits are 1000 times tighter than the
    // reference test's for distance and 10000 times for time.
    const DragFlight finer(flight, k, DragFlight::kSpeedChange / 2);
    // Far below what a pupil or the picture could tell.
    QVERIFY2(std::abs(chosen.landingDistance() - finer.landingDistance()) < 1e-6,
             qPrintable(QString::number(chosen.landingDistance() - finer.landingDistance())));
    QVERIFY(std::abs(chosen.landingTime() - finer.landingTime()) < 1e-8);
}

void TestDragFlight::withoutDragAsInVacuum_data()
{
    QTest::addColumn<FlightModel>("flight");
    QTest::addColumn<double>("dragFactor");
    // Besides an exact zero, the rows use a drag too small to show. The longest range, about 2121
    // m for 10 m, 150 m/s and g = 0.1, times 1e-13 per metre gives about 2e-10, still under the
    // 1e-9 tolerance.
    QTest::newRow("default, no drag") << launch(6, 200, 9.8) << 0.0;
    QTest::newRow("default, drag 1e-13 per metre") << launch(6, 200, 9.8) << 1e-13;
    QTest::newRow("0,1 m, 300 m/s, g = 20, drag 1e-13") << launch(0.1, 300, 20) << 1e-13;
    QTest::newRow("10 m, 150 m/s, g = 0,1, drag 1e-13") << launch(10, 150, 0.1) << 1e-13;
}

void TestDragFlight::withoutDragAsInVacuum()
{
    QFETCH(FlightModel, flight);
    QFETCH(double, dragFactor);
    const DragFlight drag(flight, dragFactor);
    // Relative to each quantity's scale: a height near the ground is near
    // zero.
    const auto near = [](double a, double b, double scale) {
        return std::abs(a - b) <= 1e-9 * scale;
    };
    const double time = flight.landingTime();
    const double range = flight.landingDistance();
    QVERIFY2(near(drag.landingTime(), time, time),
             qPrintable(QString::number(drag.landingTime() - time)));
    QVERIFY(near(drag.landingDistance(), range, range));
    // Stops short of the landing; the default shot lasts about 1.107 s and gets 22 samples.
    for (double t = 0.05; t < time; t += 0.05) {
        const DragFlight::State s = drag.at(t);
        QVERIFY(near(s.x, flight.distanceAt(t), range));
        QVERIFY(near(s.h, flight.heightAt(t), flight.h0));
        // The vertical speed starts at zero, so the error is measured against the landing speed,
        // the largest of the flight.
        QVERIFY(near(s.vy, flight.verticalSpeedAt(t), flight.verticalSpeedAt(time)));
    }
}

void TestDragFlight::speedAndEnergyOnlyFall_data()
{
    QTest::addColumn<int>("ball");
    QTest::addColumn<FlightModel>("flight");
    for (int ball = 0; ball < int(DragBalls::kAll.size()); ++ball) {
        const char* name = DragBalls::kAll.at(ball).name;
        QTest::addRow("%s, default", name) << ball << launch(6, 200, 9.8);
        QTest::addRow("%s, 10 m, 300 m/s, g = 20", name) << ball << launch(10, 300, 20);
        QTest::addRow("%s, 10 m, 150 m/s, g = 0,1", name) << ball << launch(10, 150, 0.1);
    }
}

void TestDragFlight::speedAndEnergyOnlyFall()
{
    QFETCH(int, ball);
    QFETCH(FlightModel, flight);
    const DragFlight drag(flight, DragBalls::kAll.at(ball).dragFactor());
    // At the integrator's steps and between them, where the ticks read it.
    DragFlight::State last = drag.at(0.0);
    // Starts one millisecond in, since the comparison is strict and the state at zero is already
    // in last.
    for (double t = 0.001; t <= drag.landingTime(); t += 0.001) {
        const DragFlight::State s = drag.at(t);
        // Only the sideways speed must fall at every sample; gravity may make the ball faster as a
        // whole, which is why the energy is checked beside it.
        QVERIFY2(s.vx < last.vx, qPrintable(QStringLiteral("vₓ at %1 s").arg(t)));
        QVERIFY2(energy(s, flight.g) < energy(last, flight.g),
                 qPrintable(QStringLiteral("energy at %1 s").arg(t)));
        last = s;
    }
    // Compares neighbouring integrator steps directly, as the fixed 1 ms samples can pass over
    // them.
    for (std::size_t i = 1; i < drag.steps().size(); ++i) {
        QVERIFY(drag.steps()[i].vx < drag.steps()[i - 1].vx);
        QVERIFY(energy(drag.steps()[i], flight.g) < energy(drag.steps()[i - 1], flight.g));
    }
}

void TestDragFlight::droppedBallReachesTerminalSpeed_data()
{
    QTest::addColumn<double>("g");
    QTest::newRow("g = 9,8") << 9.8;
    QTest::newRow("g = 20") << 20.0;
    QTest::newRow("g = 0,1") << 0.1;
}

void TestDragFlight::droppedBallReachesTerminalSpeed()
{
    QFETCH(double, g);
    const DragBall& ball = DragBalls::kAll.at(2);
    const double terminal = ball.terminalSpeed(g);
    // Dropped from high enough to fall for many times v_t / g.
    const double settle = terminal / g;
    // At terminal speed the height 100 · v_t · settle takes 100 settle times to fall, and the slow
    // start only adds to that, so the ball is still in the air throughout the 30 sampled below.
    const DragFlight drag(launch(100 * terminal * settle, 0, g), ball.dragFactor());
    QVERIFY(drag.landingTime() > 30 * settle);
    double last = 0.0;
    for (double t = settle / 10; t < 30 * settle; t += settle / 10) {
        const DragFlight::State s = drag.at(t);
        // QCOMPARE is relative for doubles and leaves no slack around zero, so the sideways speed
        // must be exactly zero.
        QCOMPARE(s.vx, 0.0);
        // Faster and faster, never beyond v_t; at v_t itself only the
        // rounding of the last bits moves it.
        const double noise = 1e-13 * terminal;
        // vy counts downwards, so a falling ball's value grows. The speed follows v_t · tanh(t /
        // settle) and is within the noise after about 16 settle times, where strict growth can no
        // longer be asked for.
        QVERIFY2(s.vy > last || terminal - s.vy < noise,
                 qPrintable(QStringLiteral("%1 m/s at %2 s").arg(s.vy - last).arg(t)));
        QVERIFY(s.vy < terminal + noise);
        last = s.vy;
    }
    // By now the exact gap is about 2·e⁻⁶⁰ of v_t, so what the tolerance allows for is integration
    // error.
    QVERIFY2(std::abs(last - terminal) < 1e-9 * terminal,
             qPrintable(QString::number(last - terminal)));
}

void TestDragFlight::withoutGravitySlowsSidewaysForever_data()
{
    QTest::addColumn<int>("ball");
    QTest::addColumn<double>("v0");
    for (int ball = 0; ball < int(DragBalls::kAll.size()); ++ball) {
        QTest::addRow("%s, 150 m/s", DragBalls::kAll.at(ball).name) << ball << 150.0;
        QTest::addRow("%s, 300 m/s", DragBalls::kAll.at(ball).name) << ball << 300.0;
    }
}

void TestDragFlight::withoutGravitySlowsSidewaysForever()
{
    QFETCH(int, ball);
    QFETCH(double, v0);
    const double k = DragBalls::kAll.at(ball).dragFactor();
    const DragFlight drag(launch(6, v0, 0), k);
    QVERIFY(drag.neverLands());
    // The closed form the flight follows without gravity, against the
    // integrator's own steps from the muzzle.
    DragFlight::State stepped{0.0, 0.0, 6.0, v0, 0.0};
    double lastX = 0.0;
    // 20000 steps of 0.1 ms cover two seconds; every thousandth is compared, which makes 20 checks
    // 0.1 s apart.
    for (int i = 1; i <= 20000; ++i) {
        stepped = DragFlight::step(stepped, k, 0.0, 1e-4);
        if (i % 1000 != 0)
            continue;
        // Asking at the stepped state's own time keeps the rounding gathered in t out of the
        // comparison.
        const DragFlight::State s = drag.at(stepped.t);
        QVERIFY2(std::abs(s.x - stepped.x) < 1e-9 * stepped.x,
                 qPrintable(QString::number(s.x - stepped.x)));
        QVERIFY(std::abs(s.vx - stepped.vx) < 1e-9 * stepped.vx);
        QCOMPARE(s.h, 6.0);
        QVERIFY(s.x > lastX);
        lastX = s.x;
    }
    // An hour later it still has not stopped.
    QVERIFY(drag.at(3600).vx > 0.0);
    QVERIFY(drag.at(3600).x > drag.at(3599).x);
}

void TestDragFlight::ballTexts_data()
{
    QTest::addColumn<int>("ball");
    QTest::addColumn<QString>("description");
    QTest::newRow("cannon ball") << 0 << QStringLiteral("litinová dělová koule, 4,12 kg, Ø 10 cm");
    QTest::newRow("tennis ball") << 1 << QStringLiteral("tenisový míček, 57 g, Ø 6,7 cm");
    QTest::newRow("table-tennis ball") << 2 << QStringLiteral("pingpongový míček, 2,7 g, Ø 4 cm");
}

void TestDragFlight::ballTexts()
{
    QFETCH(int, ball);
    QFETCH(QString, description);
    QCOMPARE(DragBalls::kAll.at(ball).description(), description);
    // The legend wraps the same description, and the air density and drag coefficient are the same
    // for all three balls.
    QCOMPARE(DragBalls::legend(DragBalls::kAll.at(ball)),
             QStringLiteral("Odpor vzduchu: ") + description +
                 QStringLiteral(" (ρ = 1,2 kg/m³, C_d = 0,47)"));
}

// The default row's figures follow from the two ranges: 221.31 − 212.87 = 8.44 m, and 8.44 /
// 221.31 = 3.8 %, rounded to 4 %. The label gives the range to one decimal, the solution to two.
void TestDragFlight::twinTexts_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("solution");
    // The default shot with the cannon ball: 212,87 m against 221,31 m.
    QTest::newRow("default shot") << 9.8 << false << "s odporem: 212,9 m (-4 %)"
                                  << "s odporem vzduchu vzorec není, po krocích s ≐ 212,87 m, "
                                     "o 8,44 m (4 %) méně";
    // Hiding replaces all three figures in the solution line, but the label keeps its range.
    QTest::newRow("while the class guesses")
        << 9.8 << true << "s odporem: 212,9 m (-4 %)"
        << "s odporem vzduchu vzorec není, po krocích s ≐ ? m, o ? m (? %) méně";
    // With no landing there is no range to subtract or divide by, so both texts carry words
    // instead of figures.
    QTest::newRow("without gravity")
        << 0.0 << false << "s odporem: Nikdy nedopadne"
        << "s odporem vzduchu: Nikdy nedopadne, jen zpomaluje do strany";
}

void TestDragFlight::twinTexts()
{
    QFETCH(double, g);
    QFETCH(bool, hidden);
    QFETCH(QString, label);
    QFETCH(QString, solution);
    const FlightModel flight = launch(6, 200, g);
    const DragFlight air(flight, DragBalls::kAll.at(0).dragFactor());
    QCOMPARE(DragText::rangeLabel(flight, air), label);
    // Only the solution line is told about hiding; rangeLabel() takes no such argument.
    QCOMPARE(DragText::solutionLine(flight, air, hidden), solution);
}

QTEST_GUILESS_MAIN(TestDragFlight)
#include "tst_dragflight.moc"
