// SPDX-License-Identifier: GPL-3.0-or-later
// What the launch's sliders stand for, without any window: the values at
// their ends and start, the steps the keys take, the label texts and what
// screen readers say.
#include "model/LaunchParameters.h"

#include <QLocale>
#include <QTest>

#include <cmath>

namespace {

// Turns the word in a test row into the parameter it stands for, by reference and without a copy.
// A word not listed falls through to the animation speed, so rows must spell the three names
// exactly.
const LaunchParameters::Parameter& parameterNamed(const QString& name)
{
    if (name == u"height")
        return LaunchParameters::height;
    if (name == u"speed")
        return LaunchParameters::speed;
    if (name == u"gravity")
        return LaunchParameters::gravity;
    return LaunchParameters::animationSpeed;
}

// Gives a slider position, not a physical value; parameter.value() makes one from the other. Words
// other than the two ends mean the start.
int positionAt(const LaunchParameters::Parameter& parameter, const QString& where)
{
    if (where == u"lowest")
        return parameter.minimum;
    if (where == u"highest")
        return parameter.maximum;
    return parameter.start;
}

// Tenths have no exact binary form, so a computed 6.1 may differ from the literal in its last
// digits.
constexpr double kTolerance = 1e-9; // far below the labels' hundredths

} // namespace

// The tables name a parameter and a place on its slider in words, the two helpers above turn these
// into an object and a position, and the tests compare the value, the label text and the spoken
// text made from them. The texts depend on the default QLocale, which is the one state the tests
// share.
class TestLaunchParameters : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, so a locale set by textsFollowLocale does not leak into the next
    // test.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    // Runs once, after the last test.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void sliderPositions_data();
    void sliderPositions();
    void keySteps_data();
    void keySteps();
    void textsFollowLocale_data();
    void textsFollowLocale();
    void animationSpeeds_data();
    void animationSpeeds();
    void animationSpeedKeysMoveOneSetting();
    void animationSpeedBeyondItsEnds_data();
    void animationSpeedBeyondItsEnds();
};

// Each row gives a physical value and its two texts. For height and speed these are alike; for
// gravity they differ in the exponent.
void TestLaunchParameters::sliderPositions_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("where");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("height, lowest") << "height"
                                    << "lowest" << 0.1 << "0,10 m"
                                    << "0,10 m";
    QTest::newRow("height, start") << "height"
                                   << "start" << 6.0 << "6,00 m"
                                   << "6,00 m";
    QTest::newRow("height, highest") << "height"
                                     << "highest" << 10.0 << "10,00 m"
                                     << "10,00 m";
    QTest::newRow("speed, lowest") << "speed"
                                   << "lowest" << 150.0 << "150,00 m/s"
                                   << "150,00 m/s";
    QTest::newRow("speed, start") << "speed"
                                  << "start" << 200.0 << "200,00 m/s"
                                  << "200,00 m/s";
    QTest::newRow("speed, highest") << "speed"
                                    << "highest" << 300.0 << "300,00 m/s"
                                    << "300,00 m/s";
    // The window draws the exponent as a label of its own; screen readers
    // hear it with the unit.
    QTest::newRow("gravity, none") << "gravity"
                                   << "lowest" << 0.0 << "0,00 m/s"
                                   << "0,00 m/s²";
    QTest::newRow("gravity, start") << "gravity"
                                    << "start" << 9.8 << "9,80 m/s"
                                    << "9,80 m/s²";
    QTest::newRow("gravity, strongest") << "gravity"
                                        << "highest" << 20.0 << "20,00 m/s"
                                        << "20,00 m/s²";
}

void TestLaunchParameters::sliderPositions()
{
    QFETCH(QString, quantity);
    QFETCH(QString, where);
    QFETCH(double, value);
    const LaunchParameters::Parameter& parameter = parameterNamed(quantity);
    const int at = positionAt(parameter, where);
    // On failure the message shows 17 significant digits, enough to tell any two doubles apart.
    QVERIFY2(std::abs(parameter.value(at) - value) < kTolerance,
             qPrintable(QString::number(parameter.value(at), 'g', 17)));
    // The label text is made from the value, the spoken text from the position.
    QTEST(parameter.text(parameter.value(at)), "text");
    QTEST(parameter.spoken(at), "spoken");
}

void TestLaunchParameters::keySteps_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("arrow");
    QTest::addColumn<double>("page");
    // An arrow key moves a tenth of the unit, Page Up two tenths.
    QTest::newRow("height") << "height" << 0.1 << 0.2;
    QTest::newRow("speed") << "speed" << 0.1 << 0.2;
    QTest::newRow("gravity") << "gravity" << 0.1 << 0.2;
}

void TestLaunchParameters::keySteps()
{
    QFETCH(QString, quantity);
    QFETCH(double, arrow);
    QFETCH(double, page);
    const LaunchParameters::Parameter& parameter = parameterNamed(quantity);
    // Steps are measured from the start position, which leaves room for them: a height of 6.0 m
    // becomes 6.1 with an arrow key and 6.2 with Page Up.
    const double atStart = parameter.value(parameter.start);
    // The difference left over is near zero but seldom exactly zero, hence the tolerance.
    QVERIFY(std::abs(parameter.value(parameter.start + parameter.singleStep) - atStart - arrow) <
            kTolerance);
    QVERIFY(std::abs(parameter.value(parameter.start + parameter.pageStep) - atStart - page) <
            kTolerance);
}

void TestLaunchParameters::textsFollowLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("gravity");
    QTest::newRow("Czech") << QLocale(QLocale::Czech) << "6,10 m"
                           << "9,90 m/s²";
    QTest::newRow("German") << QLocale(QLocale::German) << "6,10 m"
                            << "9,90 m/s²";
    QTest::newRow("English") << QLocale(QLocale::English) << "6.10 m"
                             << "9.90 m/s²";
    QTest::newRow("C") << QLocale::c() << "6.10 m"
                       << "9.90 m/s²";
}

void TestLaunchParameters::textsFollowLocale()
{
    QFETCH(QLocale, locale);
    // Replaces the Czech default set by init(). It must come before the texts are made, as they
    // take the locale in force at the call.
    QLocale::setDefault(locale);
    // Positions count tenths, so 61 is 6.1 m and, below, 99 is 9.9 m/s². Neither is a whole
    // number, and so the separator is followed by a digit that matters.
    QTEST(LaunchParameters::height.text(LaunchParameters::height.value(61)), "height");
    QTEST(LaunchParameters::gravity.spoken(99), "gravity");
}

// The three positions have two meanings: the seconds of flight that one tick adds, and the speed
// as a multiple of real time.
void TestLaunchParameters::animationSpeeds_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("timeStep");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("spoken");
    // The exact doubles matter: the landing tick depends on them.
    QTest::newRow("tenth of real time")
        << 0 << 0.0010000000474974513 << 0.1 << "desetina skutečné rychlosti";
    QTest::newRow("real time") << 1 << 0.009999999776482582 << 1.0 << "skutečná rychlost";
    QTest::newRow("ten times") << 2 << 0.10000000149011612 << 10.0 << "desetkrát rychleji";
}

void TestLaunchParameters::animationSpeeds()
{
    QFETCH(int, position);
    QFETCH(double, timeStep);
    QFETCH(double, value);
    // Compared with == on purpose. The step for real time differs from 0.01 by about 2.2e-10,
    // which is within kTolerance, so a comparison with tolerance would accept the wrong double.
    QVERIFY2(LaunchParameters::timeStep(position) == timeStep,
             qPrintable(QString::number(LaunchParameters::timeStep(position), 'g', 17)));
    QVERIFY(std::abs(LaunchParameters::animationSpeed.value(position) - value) < kTolerance);
    QTEST(LaunchParameters::animationSpeed.spoken(position), "spoken");
}

// With three positions there is one setting on either side of the start, and a step up or down has
// to reach it.
void TestLaunchParameters::animationSpeedKeysMoveOneSetting()
{
    const LaunchParameters::Parameter& speed = LaunchParameters::animationSpeed;
    QCOMPARE(speed.spoken(speed.start), QStringLiteral("skutečná rychlost"));
    QCOMPARE(speed.spoken(speed.start + speed.singleStep), QStringLiteral("desetkrát rychleji"));
    QCOMPARE(speed.spoken(speed.start - speed.pageStep),
             QStringLiteral("desetina skutečné rychlosti"));
}

// A position outside 0 to 2 counts as the nearest end: -1 and -1000 act as 0, and 3 and 1000 as 2.
void TestLaunchParameters::animationSpeedBeyondItsEnds_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("nearestEnd");
    QTest::newRow("below the slowest") << -1 << 0;
    QTest::newRow("far below") << -1000 << 0;
    QTest::newRow("beyond the fastest") << 3 << 2;
    QTest::newRow("far beyond") << 1000 << 2;
}

void TestLaunchParameters::animationSpeedBeyondItsEnds()
{
    QFETCH(int, position);
    QFETCH(int, nearestEnd);
    // Exact equality is right here, since both calls should arrive at the same constant.
    QVERIFY(LaunchParameters::timeStep(position) == LaunchParameters::timeStep(nearestEnd));
    QCOMPARE(LaunchParameters::animationSpeed.spoken(position),
             LaunchParameters::animationSpeed.spoken(nearestEnd));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestLaunchParameters)
#include "tst_launchparameters.moc"
