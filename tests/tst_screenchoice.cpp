// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ScreenChoice.h"

#include <QTest>

using Screens = QList<QRect>;
// Lets addColumn and QFETCH carry the list through the test tables. The macro belongs at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Screens)

namespace {
// A teacher's laptop and, to its right, the classroom projector.
const QRect laptop(0, 0, 1280, 1024);
// Starts at column 1280, right after the laptop's last column 1279, and reaches 56 rows lower, so
// below row 1023 there is desktop beside the laptop but none under it.
const QRect projector(1280, 0, 1920, 1080);
} // namespace

// Which screen the window opens on, moves to, and falls back to.
class TestScreenChoice : public QObject
{
    Q_OBJECT

private slots:
    void containing_data();
    void containing();
    void next_data();
    void next();
    void replacement_data();
    void replacement();
};

// The expected number is an index into the list in the row's own order, not a place counted from
// the left; -1 stands for no screen.
void TestScreenChoice::containing_data()
{
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("screen");
    QTest::newRow("one screen") << Screens{laptop} << QPoint(640, 512) << 0;
    QTest::newRow("on the laptop") << Screens{laptop, projector} << QPoint(100, 900) << 0;
    QTest::newRow("on the projector") << Screens{laptop, projector} << QPoint(2000, 500) << 1;
    QTest::newRow("laptop's last column") << Screens{laptop, projector} << QPoint(1279, 0) << 0;
    QTest::newRow("projector's first column") << Screens{laptop, projector} << QPoint(1280, 0) << 1;
    QTest::newRow("projector listed first") << Screens{projector, laptop} << QPoint(1280, 0) << 0;
    // Row 1050 is 27 below the laptop's last row 1023, while the projector's first column is 280
    // to the right of the point, so the distance decides for the laptop.
    QTest::newRow("below the shorter laptop: nearest is the laptop")
        << Screens{laptop, projector} << QPoint(1000, 1050) << 0;
    QTest::newRow("off every screen, right: the projector")
        << Screens{laptop, projector} << QPoint(4000, 10) << 1;
    // Coordinates may be negative: this screen covers columns -1920 to -1, and -5 falls inside it.
    QTest::newRow("screen left of the origin")
        << Screens{QRect(-1920, 0, 1920, 1080), laptop} << QPoint(-5, 5) << 0;
    QTest::newRow("no screens") << Screens{} << QPoint(0, 0) << -1;
}

void TestScreenChoice::containing()
{
    QFETCH(Screens, screens);
    QFETCH(QPoint, point);
    QTEST(ScreenChoice::containing(screens, point), "screen");
}

void TestScreenChoice::next_data()
{
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::newRow("one screen: stays") << Screens{laptop} << 0 << 0;
    QTest::newRow("laptop to projector") << Screens{laptop, projector} << 0 << 1;
    QTest::newRow("projector back to laptop") << Screens{laptop, projector} << 1 << 0;
    QTest::newRow("listed right to left: still left to right")
        << Screens{projector, laptop} << 1 << 0;
    // Listed as third, laptop, projector, so the way from left to right runs through the indices
    // 1, 2, 0 and then back to 1.
    const Screens three{QRect(3200, 0, 1024, 768), laptop, projector};
    QTest::newRow("three: laptop, projector, third") << three << 1 << 2;
    QTest::newRow("three: projector to the third") << three << 2 << 0;
    QTest::newRow("three: the third wraps to the laptop") << three << 0 << 1;
    // Both screens start at column 0, so the top edge decides: index 1 is the upper one and index
    // 0 follows it.
    QTest::newRow("stacked: top to bottom")
        << Screens{QRect(0, 1080, 1920, 1080), QRect(0, 0, 1920, 1080)} << 1 << 0;
    QTest::newRow("mirrored projector is no other place") << Screens{laptop, laptop} << 0 << 0;
    // Index 0 has the same rectangle as the current index 1, so going there would not move the
    // window; the projector is the next different place.
    QTest::newRow("mirror passed over for the next place")
        << Screens{laptop, laptop, projector} << 1 << 2;
    QTest::newRow("current unknown: the first") << Screens{laptop, projector} << 5 << 0;
    QTest::newRow("no screens") << Screens{} << 0 << -1;
}

void TestScreenChoice::next()
{
    QFETCH(Screens, screens);
    QFETCH(int, current);
    QTEST(ScreenChoice::next(screens, current), "next");
}

void TestScreenChoice::replacement_data()
{
    QTest::addColumn<Screens>("remaining");
    QTest::addColumn<QRect>("lost");
    QTest::addColumn<int>("screen");
    QTest::newRow("projector unplugged: the laptop") << Screens{laptop} << projector << 0;
    // The lost screen ended at column 3199, directly beside the one at 3200, while the laptop ends
    // at 1279, 720 columns short of its left edge.
    QTest::newRow("of two left, the nearer")
        << Screens{laptop, QRect(3200, 0, 1024, 768)} << QRect(2000, 0, 1200, 800) << 1;
    // The lost rectangle itself is still in the list, at index 1, and wins over the projector
    // listed before it.
    QTest::newRow("a mirror of the lost screen") << Screens{projector, laptop} << laptop << 1;
    // Both are equally near, and the lower index wins the tie.
    QTest::newRow("projector unplugged, the laptop mirrored: the first")
        << Screens{laptop, laptop} << projector << 0;
    QTest::newRow("nothing left") << Screens{} << laptop << -1;
}

void TestScreenChoice::replacement()
{
    QFETCH(Screens, remaining);
    QFETCH(QRect, lost);
    QTEST(ScreenChoice::replacement(remaining, lost), "screen");
}

QTEST_GUILESS_MAIN(TestScreenChoice)

#include "tst_screenchoice.moc"
