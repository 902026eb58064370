// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FlightModel.h"

#include <QLocale>
#include <QTest>

#include <cmath>

// Turns whole slider positions into a launch through the LaunchParameters scales, so the expected
// numbers below check those scales together with the formulas and texts of FlightModel. The tests
// compare landing time, distance and formatted strings, then step a flight by hand with advance().
// The texts depend on the process-wide default locale, which init() resets before each test
// function and data row.
static FlightModel fromSliders(int h0, int v0, int g)
{
    FlightModel model;
    model.h0 = LaunchParameters::height.value(h0);
    model.v0 = LaunchParameters::speed.value(v0);
    model.g = LaunchParameters::gravity.value(g);
    return model;
}

class TestFlightModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    // The default locale outlives a test function, so the C locale is put back once all have run.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void defaults();
    void range_data();
    void range();
    void rangeTextFollowsLocale_data();
    void rangeTextFollowsLocale();
    void parameterTexts_data();
    void parameterTexts();
    void withoutGravityNeverLands();
    void zeroHeightIsStillInFlight();
};

void TestFlightModel::defaults()
{
    // 6 m, 200 m/s and 9.8 m/s²: the fall takes sqrt(2 × 6 / 9.8) ≈ 1.10657 s, and 200 × 1.10657 ≈
    // 221.313 m.
    const FlightModel model = fromSliders(60, 2000, 98);
    // 60 × 0.1 rounds to exactly 6; the ball's pixel row depends on it.
    QVERIFY(model.h0 == 6.0);
    QVERIFY(std::abs(model.landingTime() - 1.10657) < 1e-5);
    QVERIFY(std::abs(model.landingDistance() - 221.3133) < 1e-3);
    QCOMPARE(model.rangeText(), QStringLiteral("Dolet: s = 221,31 m"));
}

void TestFlightModel::range_data()
{
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("v0");
    QTest::addColumn<int>("g");
    QTest::addColumn<QString>("text");
    // From 0.1 m at 20 m/s² the fall lasts sqrt(0.2 / 20) = 0.1 s, so 150 m/s gives 15 m.
    QTest::newRow("lowest, slowest, strongest") << 1 << 1500 << 200 << "Dolet: s = 15,00 m";
    QTest::newRow("highest, fastest, Earth") << 100 << 3000 << 98 << "Dolet: s = 428,57 m";
    // Far beyond the drawn axis, and never grouped.
    QTest::newRow("highest, fastest, weakest") << 100 << 3000 << 1 << "Dolet: s = 4242,64 m";
    // Zero gravity gives no landing time to compute a distance from, so a sentence takes the
    // number's place.
    QTest::newRow("no gravity") << 60 << 2000 << 0 << "Nikdy nedopadne";
}

void TestFlightModel::range()
{
    QFETCH(int, h0);
    QFETCH(int, v0);
    QFETCH(int, g);
    QFETCH(QString, text);
    QCOMPARE(fromSliders(h0, v0, g).rangeText(), text);
}

void TestFlightModel::rangeTextFollowsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("Czech") << QLocale(QLocale::Czech) << "Dolet: s = 221,31 m";
    QTest::newRow("English") << QLocale(QLocale::English) << "Dolet: s = 221.31 m";
    QTest::newRow("German") << QLocale(QLocale::German) << "Dolet: s = 221,31 m";
    QTest::newRow("C") << QLocale::c() << "Dolet: s = 221.31 m";
}

void TestFlightModel::rangeTextFollowsLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    // Replaces the Czech default from init() for this row, and has to precede rangeText(), which
    // formats with the default locale.
    QLocale::setDefault(locale);
    QCOMPARE(fromSliders(60, 2000, 98).rangeText(), text);
}

void TestFlightModel::parameterTexts_data()
{
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("v0");
    QTest::addColumn<int>("g");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("gravity");
    QTest::newRow("minimum") << 1 << 1500 << 0 << "0,10 m"
                             << "150,00 m/s"
                             << "0,00 m/s";
    QTest::newRow("start") << 60 << 2000 << 98 << "6,00 m"
                           << "200,00 m/s"
                           << "9,80 m/s";
    QTest::newRow("maximum") << 100 << 3000 << 200 << "10,00 m"
                             << "300,00 m/s"
                             << "20,00 m/s";
}

void TestFlightModel::parameterTexts()
{
    QFETCH(int, h0);
    QFETCH(int, v0);
    QFETCH(int, g);
    const FlightModel model = fromSliders(h0, v0, g);
    QTEST(model.heightText(), "height");
    QTEST(model.speedText(), "speed");
    QTEST(model.gravityText(), "gravity");
}

void TestFlightModel::withoutGravityNeverLands()
{
    FlightModel model = fromSliders(60, 3000, 0);
    model.dt = LaunchParameters::timeStep(2);
    QVERIFY(model.neverLands());
    // A million steps would expose any slow loss of height from rounding. A failed QVERIFY returns
    // from the test, so the first step that counts as landed ends it.
    for (int i = 0; i < 1'000'000; ++i) {
        QVERIFY(!FlightModel::hasLanded(model.flightHeight()));
        model.advance();
    }
    QCOMPARE(model.flightHeight(), model.h0);
    // At 300 m/s this takes more than 96,666 s of flight, so the steps must average over 0.0966 s.
    QVERIFY(model.flightDistance() > 2.9e7);
}

void TestFlightModel::zeroHeightIsStillInFlight()
{
    // Landing means strictly below the ground, with no tolerance: negative zero compares equal to
    // zero, while even -1e-300 has landed.
    QVERIFY(!FlightModel::hasLanded(0.0));
    QVERIFY(!FlightModel::hasLanded(-0.0));
    QVERIFY(FlightModel::hasLanded(-1e-300));
}

QTEST_GUILESS_MAIN(TestFlightModel)
#include "tst_flightmodel.moc"
