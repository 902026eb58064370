// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WindowPlacement.h"

#include <QTest>

#include <cmath>

namespace {

// The simulation's controls and captions at 1×, as the layout places them:
// the sliders, their values and captions, the range, the three buttons; the
// speed slider and its caption, the loudspeaker and the close glyph.
const QList<QRect> kControls{
    {16, 544, 150, 45},  {192, 544, 150, 45}, {352, 544, 150, 45}, {72, 520, 40, 16},
    {248, 520, 51, 16},  {408, 520, 51, 16},  {461, 518, 4, 10},   {67, 496, 49, 16},
    {235, 496, 64, 16},  {369, 496, 117, 16}, {116, 504, 6, 13},   {298, 504, 6, 13},
    {520, 520, 104, 19}, {680, 496, 105, 25}, {680, 528, 105, 25}, {680, 560, 105, 25},
    {664, 24, 99, 33},   {672, 8, 84, 13},    {624, 16, 32, 32},   {776, 24, 10, 10}};
// In the same 1× window coordinates as the controls. Some controls reach into it: the one at (664,
// 24), 99×33, ends at y = 57, below the scene's top at 32, so being inside the scene does not by
// itself keep a table clear of them.
const QRect kScene(56, 32, 737, 449);
const QSize kSimulation(800, 600);

// A rectangle of the layout as the zoomed window shows it: each edge
// rounded to a whole pixel, at the simulation's place on the desktop.
QRect shown(const QRect& base, double k, QPoint origin)
{
    // Edges are rounded, not sizes, so rectangles that share an edge at 1× still share it when
    // zoomed. The size can then differ by a pixel from a rounded size: at 1.6 the scene's rows run
    // from 51 to 770, 719 high, though 449 · 1.6 rounds to 718.
    const auto at = [k](int base) { return int(std::lround(base * k)); };
    // A QRect made from two points includes the second one, hence the - 1 after rounding the far
    // edge.
    return QRect(QPoint(at(base.left()), at(base.top())),
                 QPoint(at(base.left() + base.width()) - 1, at(base.top() + base.height()) - 1))
        .translated(origin);
}

// The simulation at zoom k, centred on the screen as the backdrop places it,
// with what must stay clear.
WindowPlacement::Room room(const QRect& screen, const QRect& available, double k)
{
    const QRect simulation = shown(QRect(QPoint(0, 0), kSimulation), k, {});
    // centred() answers relative to the area's own corner, so the screen's corner is added to
    // reach desktop coordinates. For the projector at x = 1280 and zoom 1.8, the 1440×1080 window
    // gets (240, 0) and lands at (1520, 0). The whole screen is used, not the available part, so a
    // panel does not shift the simulation.
    const QPoint origin =
        screen.topLeft() + WindowPlacement::centred(simulation.size(), screen.size());
    WindowPlacement::Room room{
        available, simulation.translated(origin), shown(kScene, k, origin), {}};
    // The controls go through the same zoom and origin as the scene, so they can be tested
    // directly against a table given in desktop coordinates.
    for (const QRect& control : kControls)
        room.keepFree.append(shown(control, k, origin));
    return room;
}

// The shot table's frame at 1× as the offscreen platform measures it, with
// the frame it is given before it is shown: as wanted, and the least, with
// a scroll bar.
const QSize kTable(530, 335);
const QSize kLeast(278, 185);

// A bare size has no edges to line up, so each side is rounded by itself: 530×335 at 1.8 becomes
// 954×603.
QSize zoomed(QSize size, double k)
{
    return {int(std::lround(size.width() * k)), int(std::lround(size.height() * k))};
}

} // namespace

// The outcome a row expects of besideSimulation(); the test checks different rules for each.
enum class Where
{
    // Full size and clear of the simulation on whichever side has room; the upright screen's table
    // below it counts too.
    Beside,
    OverPicture,
    // Cut down in at least one direction, but in neither below the least size.
    Smaller
};
// Data columns hold their values through Qt's meta-type system, so the enum has to be known to it.
Q_DECLARE_METATYPE(Where)

// Where the simulation goes on the backdrop, and the shot table beside it,
// for the screens teachers have.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once for each row. Renaming one without the other breaks the pair.
    void centred_data();
    void centred();
    void tableBesideSimulation_data();
    void tableBesideSimulation();
    void teachersPlaceStaysOnScreen_data();
    void teachersPlaceStaysOnScreen();
};

void TestWindowPlacement::centred_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("1280x1024, centred") << QSize(800, 600) << QSize(1280, 1024) << QPoint(240, 212);
    QTest::newRow("1920x1080, centred") << QSize(800, 600) << QSize(1920, 1080) << QPoint(560, 240);
    // The margins are 481 and 169, and their halves, 240.5 and 84.5, go up to 241 and 85.
    QTest::newRow("1281x769, odd margins: the extra pixel left and above")
        << QSize(800, 600) << QSize(1281, 769) << QPoint(241, 85);
    QTest::newRow("800x600, the whole area") << QSize(800, 600) << QSize(800, 600) << QPoint(0, 0);
    // The margins are negative here, -160 and -120. They count as 0, so the window's top-left
    // corner stays visible and the overhang goes right and down.
    QTest::newRow("640x480, smaller: top-left on the area")
        << QSize(800, 600) << QSize(640, 480) << QPoint(0, 0);
    QTest::newRow("1024x576, lower only: centred across, top on the area")
        << QSize(800, 600) << QSize(1024, 576) << QPoint(112, 0);
    QTest::newRow("1440x1080 zoomed window on 1920x1080")
        << QSize(1440, 1080) << QSize(1920, 1080) << QPoint(240, 0);
}

void TestWindowPlacement::centred()
{
    QFETCH(QSize, window);
    QFETCH(QSize, area);
    QTEST(WindowPlacement::centred(window, area), "topLeft");
}

// The simulation is centred on "screen", while the table must stay within "available"; the two
// differ where a panel takes part of the screen.
void TestWindowPlacement::tableBesideSimulation_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("k");
    QTest::addColumn<Where>("where");
    const QRect sxga(0, 0, 1280, 1024);
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect projector(1280, 0, 1920, 1080);
    // The margins are 240 px at the sides and 212 px above and below, too little for a table of
    // 530×335.
    QTest::newRow("1280x1024 at 1x: no room beside, over the picture")
        << sxga << sxga << 1.0 << Where::OverPicture;
    QTest::newRow("1280x1024 fitted (F11), 1,6") << sxga << sxga << 1.6 << Where::OverPicture;
    QTest::newRow("1920x1080 fitted (F11), 1,8") << fullHd << fullHd << 1.8 << Where::OverPicture;
    QTest::newRow("1920x1080 at 1,8 above a 40-px panel")
        << fullHd << fullHd.adjusted(0, 0, 0, -40) << 1.8 << Where::OverPicture;
    QTest::newRow("1920x1080 at 1,5") << fullHd << fullHd << 1.5 << Where::OverPicture;
    QTest::newRow("2560x1440 at 1x: room beside")
        << QRect(0, 0, 2560, 1440) << QRect(0, 0, 2560, 1440) << 1.0 << Where::Beside;
    // A close fit: the side margin is (1920 - 800) / 2 = 560 px for a table 530 px wide.
    QTest::newRow("1920x1200 at 1x: room beside")
        << QRect(0, 0, 1920, 1200) << QRect(0, 0, 1920, 1200) << 1.0 << Where::Beside;
    // Only 200 px at each side, but (1920 - 600) / 2 = 660 px below, enough for the table's 335.
    QTest::newRow("1200x1920 upright at 1x: room below")
        << QRect(0, 0, 1200, 1920) << QRect(0, 0, 1200, 1920) << 1.0 << Where::Beside;
    // The simulation starts at (0, 0) and its scene at y = 32, so a table of full height there
    // would end at 367, past the screen's 360.
    QTest::newRow("640x360, smaller than the simulation: a smaller table")
        << QRect(0, 0, 640, 360) << QRect(0, 0, 640, 360) << 1.0 << Where::Smaller;
    QTest::newRow("projector right of a laptop, fitted (F11)")
        << projector << projector << 1.8 << Where::OverPicture;
    // Negative coordinates: the simulation's corner comes to (-2560 + 880, -400 + 420) = (-1680,
    // 20).
    QTest::newRow("2560x1440 left of and above the first screen, at 1x")
        << QRect(-2560, -400, 2560, 1440) << QRect(-2560, -400, 2560, 1400) << 1.0 << Where::Beside;
    QTest::newRow("1280x1024 left of the first screen, fitted (F11), 1,6")
        << QRect(-1280, 0, 1280, 1024) << QRect(-1280, 0, 1280, 1024) << 1.6 << Where::OverPicture;
}

void TestWindowPlacement::tableBesideSimulation()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(double, k);
    QFETCH(Where, where);
    const WindowPlacement::Room around = room(screen, available, k);
    const QSize wanted = zoomed(kTable, k);
    const QSize least = zoomed(kLeast, k);
    const QRect table = WindowPlacement::besideSimulation(around, wanted, least);
    QVERIFY2(available.contains(table), qPrintable(QStringLiteral("(%1, %2) %3x%4")
                                                       .arg(table.x())
                                                       .arg(table.y())
                                                       .arg(table.width())
                                                       .arg(table.height())));
    // Holds for each outcome, also when the table lies over the picture. Rectangles that merely
    // touch do not intersect.
    for (const QRect& control : around.keepFree)
        QVERIFY(!table.intersects(control));
    switch (where) {
    case Where::Beside:
        QCOMPARE(table.size(), wanted);
        QVERIFY(!table.intersects(around.simulation));
        break;
    case Where::OverPicture:
        QCOMPARE(table.size(), wanted);
        QVERIFY(around.scene.contains(table));
        // The gap is added as it is, not multiplied by k, so it is equally wide at each zoom.
        QCOMPARE(table.topLeft(),
                 around.scene.topLeft() + QPoint(WindowPlacement::kGap, WindowPlacement::kGap));
        break;
    case Where::Smaller:
        QVERIFY(table.width() < wanted.width() || table.height() < wanted.height());
        QVERIFY(table.width() >= least.width() && table.height() >= least.height());
        break;
    }
}

void TestWindowPlacement::teachersPlaceStaysOnScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("table");
    const QRect sxga(0, 0, 1280, 1024);
    const QRect projector(1280, 0, 1920, 1080);
    QTest::newRow("on the screen: where it was put")
        << sxga << QPoint(700, 40) << QSize(532, 334) << QRect(700, 40, 532, 334);
    // 700 + 957 passes 1280, so x goes back to 1280 - 957 = 323; y already fits and is kept.
    QTest::newRow("grown past the right edge: moved back")
        << sxga << QPoint(700, 40) << QSize(957, 550) << QRect(323, 40, 957, 550);
    QTest::newRow("dragged half off the bottom: pulled up")
        << sxga << QPoint(100, 900) << QSize(532, 334) << QRect(100, 690, 532, 334);
    QTest::newRow("above and left of the screen: pulled onto it")
        << sxga << QPoint(-50, -30) << QSize(532, 334) << QRect(0, 0, 532, 334);
    // No position can hold this size, so the size is cut to the screen's as well as the corner
    // moved.
    QTest::newRow("larger than the screen: the screen")
        << QRect(0, 0, 640, 360) << QPoint(10, 10) << QSize(957, 550) << QRect(0, 0, 640, 360);
    // The limit is the projector's right edge on the desktop: 1280 + 1920 - 532 = 2668.
    QTest::newRow("on a projector right of the laptop")
        << projector << QPoint(3000, 100) << QSize(532, 334) << QRect(2668, 100, 532, 334);
}

void TestWindowPlacement::teachersPlaceStaysOnScreen()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, moved);
    QFETCH(QSize, wanted);
    QTEST(WindowPlacement::keptOn(available, moved, wanted), "table");
}

// The tests only calculate with rectangles, so a core application without a display is enough; a
// test that creates widgets would need another main.
QTEST_GUILESS_MAIN(TestWindowPlacement)

#include "tst_windowplacement.moc"
