// SPDX-License-Identifier: GPL-3.0-or-later
// A frame's repaint is kept as a few rectangles: near ones merged into the
// box around them, far ones apart, and never two that overlap, as each is
// painted on its own.
#include "scene/RepaintPatches.h"

#include <QTest>

#include <algorithm>

using Rects = QList<QRect>;

// Feeds rectangles one by one to a RepaintPatches and looks at the result from two sides. The
// table test compares the final patches with the expected ones and checks with QRegion that
// nothing asked for is lost. The other test follows the return value of add() through one
// sequence, where the order of the calls matters because each answer depends on the patches
// already held.
class TestRepaintPatches : public QObject
{
    Q_OBJECT

private slots:
    void mergesWhatLiesNear_data();
    void mergesWhatLiesNear();
    void returnsThePatchThatHoldsARectangle();
};

void TestRepaintPatches::mergesWhatLiesNear_data()
{
    QTest::addColumn<Rects>("added");
    QTest::addColumn<Rects>("patches");
    const QRect ball(100, 100, 20, 20);
    const QRect arrows(95, 90, 60, 40);
    const QRect droppedBall(10, 100, 20, 20);
    QTest::newRow("one rectangle") << Rects{ball} << Rects{ball};
    QTest::newRow("an empty one is left out") << Rects{ball, QRect()} << Rects{ball};
    QTest::newRow("overlapping, into the box around them")
        << Rects{ball, arrows} << Rects{ball | arrows};
    QTest::newRow("the ball's old and new places, side by side")
        << Rects{ball, ball.translated(3, 2)} << Rects{ball | ball.translated(3, 2)};
    QTest::newRow("far apart, each on its own")
        << Rects{arrows, droppedBall} << Rects{arrows, droppedBall};
    // The first two stay apart at first: their box has 300 pixels against 200 of their own. The
    // third fills the gap, so the box around all three wastes nothing.
    QTest::newRow("a rectangle between two far ones joins all three")
        << Rects{QRect(0, 0, 10, 10), QRect(20, 0, 10, 10), QRect(10, 0, 10, 10)}
        << Rects{QRect(0, 0, 30, 10)};
    QTest::newRow("a merged patch that now overlaps another takes it in")
        << Rects{QRect(0, 0, 10, 10), QRect(12, 12, 10, 10), QRect(5, 5, 10, 10)}
        << Rects{QRect(0, 0, 22, 22)};
    // The box has 250 pixels and the two rectangles 200 together, exactly 1.25 times as many, so
    // the limit itself still merges. One pixel further, in the next row, it is 260 and they stay
    // apart.
    QTest::newRow("a box a quarter larger than both, merged")
        << Rects{QRect(0, 0, 10, 10), QRect(15, 0, 10, 10)} << Rects{QRect(0, 0, 25, 10)};
    QTest::newRow("a box just over a quarter larger, kept apart")
        << Rects{QRect(0, 0, 10, 10), QRect(16, 0, 10, 10)}
        << Rects{QRect(0, 0, 10, 10), QRect(16, 0, 10, 10)};
}

void TestRepaintPatches::mergesWhatLiesNear()
{
    QFETCH(Rects, added);
    QFETCH(Rects, patches);
    RepaintPatches repaint;
    QRegion asked;
    for (const QRect& rect : added) {
        repaint.add(rect);
        asked += rect;
    }
    Rects made(repaint.patches().cbegin(), repaint.patches().cend());
    const auto byPlace = [](const QRect& a, const QRect& b) {
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
    };
    // The order of the patches is not part of the contract, so both lists are sorted by y, then x,
    // before they are compared.
    std::sort(made.begin(), made.end(), byPlace);
    std::sort(patches.begin(), patches.end(), byPlace);
    QCOMPARE(made, patches);
    // Every pixel asked for is repainted, and by one patch only.
    QRegion covered;
    for (const QRect& patch : made) {
        QVERIFY(!covered.intersects(patch));
        covered += patch;
    }
    // Checked in this direction only: a merged box may cover pixels nobody asked for.
    QCOMPARE(asked - covered, QRegion());
    repaint.clear();
    QVERIFY(repaint.patches().empty());
}

// Only a patch that is new or has grown needs asking for again.
void TestRepaintPatches::returnsThePatchThatHoldsARectangle()
{
    RepaintPatches repaint;
    const QRect arrows(95, 90, 60, 40);
    QCOMPARE(repaint.add(arrows), arrows);
    QCOMPARE(repaint.add(QRect(100, 100, 5, 5)), QRect());
    QCOMPARE(repaint.add(arrows), QRect());
    // Sticks out of the patch to the right and below, so the whole grown patch, 65 by 45, comes
    // back and not just the new part.
    QCOMPARE(repaint.add(QRect(150, 125, 10, 10)), arrows | QRect(150, 125, 10, 10));
    QCOMPARE(repaint.patches().size(), std::size_t(1));
    repaint.clear();
    QCOMPARE(repaint.add(QRect(100, 100, 5, 5)), QRect(100, 100, 5, 5));
}

QTEST_GUILESS_MAIN(TestRepaintPatches)
#include "tst_repaintpatches.moc"
