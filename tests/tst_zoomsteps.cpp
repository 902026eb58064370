// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ZoomSteps.h"

#include <QTest>

// The factors the projector keys reach, for the screens teachers have.
class TestZoomSteps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each test with its table by name: the slot ending in _data runs first, then
    // the test once per row, so rename both together.
    void fitFactor_data();
    void fitFactor();
    void steps_data();
    void steps();
};

void TestZoomSteps::fitFactor_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("factor");
    // The smaller ratio wins: 1920 / 800 = 2.4 but 1080 / 600 = 1.8, so 1.8.
    QTest::newRow("1920x1080: the height limits, 1440x1080") << QSize(1920, 1080) << 1.8;
    QTest::newRow("1024x768: 1024x768 exactly") << QSize(1024, 768) << 1.28;
    QTest::newRow("1280x1024: the width limits") << QSize(1280, 1024) << 1.6;
    QTest::newRow("3840x2160: four times the pixels") << QSize(3840, 2160) << 3.6;
    QTest::newRow("800x600: already full") << QSize(800, 600) << 1.0;
    QTest::newRow("640x480, smaller: stays at 1") << QSize(640, 480) << 1.0;
    // One short side is enough to hold the factor at 1: the width would allow 1.28, the height
    // only 0.96.
    QTest::newRow("1024x576, lower only: stays at 1") << QSize(1024, 576) << 1.0;
    // A default QSize is -1 by -1, so the plain ratios would be negative.
    QTest::newRow("no area yet: stays at 1") << QSize() << 1.0;
}

void TestZoomSteps::fitFactor()
{
    QFETCH(QSize, area);
    QFETCH(double, factor);
    const double fit = ZoomSteps::fitFactor(QSize(800, 600), area);
    QVERIFY2(qAbs(fit - factor) < 1e-12, qPrintable(QString::number(fit)));
    // The fitted window never overflows the area.
    if (fit > 1.0) {
        // Checked only above 1, because at the floor of 1 the 800x600 window may be larger than
        // the area, as with 640x480.
        QVERIFY(800 * fit <= area.width() + 1e-9);
        QVERIFY(600 * fit <= area.height() + 1e-9);
    }
}

void TestZoomSteps::steps_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    QTest::newRow("1 on 1920x1080") << 1.0 << 1.8 << 1.25 << 1.0;
    QTest::newRow("1,5 on 1920x1080") << 1.5 << 1.8 << 1.75 << 1.25;
    QTest::newRow("1,75 on 1920x1080: in stops at the fit") << 1.75 << 1.8 << 1.8 << 1.5;
    QTest::newRow("1,8, the fit: out to the quarter below") << 1.8 << 1.8 << 1.8 << 1.75;
    QTest::newRow("1,28 on 1024x768: out to 1,25") << 1.28 << 1.28 << 1.28 << 1.25;
    QTest::newRow("1 on 800x600: nowhere to go") << 1.0 << 1.0 << 1.0 << 1.0;
    // Without a tolerance the next quarter up would be 1.5 itself, a step nobody could see.
    QTest::newRow("a hair under 1,5 counts as 1,5") << 1.5 - 1e-12 << 3.0 << 1.75 << 1.25;
}

void TestZoomSteps::steps()
{
    QFETCH(double, from);
    QFETCH(double, largest);
    QFETCH(double, in);
    QFETCH(double, out);
    // Quarters and the fit itself are exact in binary or copied, never
    // computed again: compared exactly.
    QCOMPARE(ZoomSteps::zoomIn(from, largest), in);
    // Stepping out needs no largest factor, as its lower bound is the fixed 1.0.
    QCOMPARE(ZoomSteps::zoomOut(from), out);
}

QTEST_GUILESS_MAIN(TestZoomSteps)

#include "tst_zoomsteps.moc"
