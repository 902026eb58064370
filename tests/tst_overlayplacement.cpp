// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OverlayPlacement.h"

#include <QTest>

using OverlayPlacement::KeepClear;

Q_DECLARE_METATYPE(KeepClear)

namespace {
const QRect kRoom(0, 0, 400, 300);
const QRect kPreferred(300, 0, 100, 40); // the upper right
} // namespace

// The boxes over the picture: where they go among the trails.
class TestOverlayPlacement : public QObject
{
    Q_OBJECT

private slots:
    void movesOnlyAsFarAsItMust_data();
    void movesOnlyAsFarAsItMust();
    void trailsGiveTheirLandingsAndMarks();
};

void TestOverlayPlacement::movesOnlyAsFarAsItMust_data()
{
    QTest::addColumn<QRect>("preferred");
    QTest::addColumn<KeepClear>("keep");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("nothing beneath: where it prefers") << kPreferred << KeepClear{} << kPreferred;
    QTest::newRow("a mark just below its edge: untouched")
        << kPreferred << KeepClear{{QRect(350, 41, 3, 3)}, {}} << kPreferred;
    // A landing point under its lower edge: moving down would take seven
    // steps of 6 px, moving left two.
    QTest::newRow("a mark under it: the nearest clear place")
        << kPreferred << KeepClear{{QRect(390, 30, 5, 5)}, {}} << QRect(288, 0, 100, 40);
    QList<QPoint> acrossTheTop;
    for (int x = 0; x < 400; ++x)
        acrossTheTop.append({x, 20});
    QTest::newRow("a trail across the top: below it")
        << kPreferred << KeepClear{{}, acrossTheTop} << QRect(300, 24, 100, 40);
    // Marks weigh more than trails: with a mark above the trail, the box
    // goes on the trail rather than on the mark.
    QList<QRect> everywhereBelow;
    for (int y = 24; y < 300; y += 10)
        everywhereBelow.append(QRect(0, y, 400, 2));
    QTest::newRow("no clear place: covers trail, not marks")
        << QRect(300, 0, 100, 23) << KeepClear{everywhereBelow, acrossTheTop}
        << QRect(300, 0, 100, 23);
}

void TestOverlayPlacement::movesOnlyAsFarAsItMust()
{
    QFETCH(QRect, preferred);
    QFETCH(KeepClear, keep);
    QFETCH(QRect, placed);
    const QRect box = OverlayPlacement::place(preferred, kRoom, keep);
    QCOMPARE(box, placed);
    QVERIFY(kRoom.contains(box));
}

// The default shot (h0 = 6 m, v0 = 200 m/s, g = 9,8 m/s²) on a picture with
// its origin at (50, 400) and 12,2 px per 10 m across.
void TestOverlayPlacement::trailsGiveTheirLandingsAndMarks()
{
    const SceneGeometry::Frame frame{{0, 0}, {50, 400}, 12.2};
    ShotLog log;
    log.fire(FlightModel{6.0, 200.0, 9.8});
    log.markLast(TimeMarks::before(*log.shots().constLast().flightTime));
    const KeepClear keep = OverlayPlacement::ofTrails(frame, log.shots(), 700, QSize(12, 12));
    const LoggedShot& shot = log.shots().constLast();
    const QPoint landing(SceneGeometry::imageX(frame, *shot.range),
                         SceneGeometry::imageY(frame, 0));
    const QPoint muzzle(SceneGeometry::imageX(frame, 0), SceneGeometry::imageY(frame, 6.0));
    // The ball where it starts and where it lands, and each of the 11 marks.
    QCOMPARE(keep.marks.size(), 2 + 11);
    QVERIFY(keep.marks.at(0).contains(muzzle));
    QVERIFY(keep.marks.at(1).contains(landing));
    QVERIFY(keep.trail.contains(muzzle));
    QVERIFY(keep.trail.contains(landing));
    // Every point on the trail's curve: none further than a few pixels
    // from the next.
    for (qsizetype i = 1; i < keep.trail.size(); ++i)
        QVERIFY((keep.trail[i] - keep.trail[i - 1]).manhattanLength() <= 4);
    // A cleared picture keeps nothing.
    log.clearTrails();
    QVERIFY(OverlayPlacement::ofTrails(frame, log.shots(), 700, QSize(12, 12)).trail.isEmpty());
}

QTEST_GUILESS_MAIN(TestOverlayPlacement)
#include "tst_overlayplacement.moc"
