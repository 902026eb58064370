// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "LandingsBeyond.h"
#include "Main.h"
#include "PixelCount.h"
#include "PredictionView.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"
#include "model/SceneGeometry.h"
#include "model/Shot.h"
#include "scene/ScenePainter.h"

#include <QTest>

#include <functional>
#include <limits>

namespace {

const QRgb kOrange = qRgb(0xFF, 0x99, 0x00);
const QRgb kBrick = qRgb(0xCC, 0x33, 0x00);
const QRgb kBlue = qRgb(0x00, 0x33, 0xCC);
const QRgb kGreen = qRgb(0x00, 0x8F, 0x00);
const QRgb kMagenta = qRgb(0xCC, 0x00, 0x99);
// The order is that of the log's colour index: the first shot on a fresh picture takes entry 0.
// The tests below look colours up by shot, so it must match the order in which trails are drawn.
const QList<QRgb> kTrailColours{kOrange, kBrick, kBlue, kGreen, kMagenta};

// What a user sees of the window's state.
struct State
{
    // One flag for the fire button and all four sliders; state() checks that they agree.
    bool inputs;
    bool timer;
    bool pause;
    QString caption;
    // Whether the range label is switched on, whatever its text.
    bool range;
    bool operator==(const State&) const = default;
};

QDebug operator<<(QDebug debug, const State& s)
{
    return debug << "inputs" << s.inputs << "timer" << s.timer << "pause" << s.pause << s.caption
                 << "range" << s.range;
}

// QCOMPARE and QTEST find this function through the namespace of State and print its text when a
// comparison fails. They free the result with delete[], hence qstrdup.
char* toString(const State& s)
{
    QString text;
    // The temporary QDebug ends with this statement and writes out what it has buffered, so the
    // text is complete before it is copied.
    QDebug(&text) << s;
    return qstrdup(qPrintable(text));
}

// The four states a window may show. The timer runs in kFlying alone, the inputs and the pause
// button are never enabled together, and the range is hidden in kSetup alone.
const State kSetup{true, false, false, "Pauza", false};
const State kFlying{false, true, true, "Pauza", true};
const State kPaused{false, false, true, "Pokračovat", true};
const State kLanded{true, false, false, "Pauza", true};

} // namespace

Q_DECLARE_METATYPE(State)

using Action = std::function<void(TfrmMain&)>;
Q_DECLARE_METATYPE(QList<Action>)

class TestShots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_window.reset(); }

    void stateTable_data();
    void stateTable();
    void defaultShotLands();
    void sixShotsCycleColours();
    void trailStaysInsideClip_data();
    void trailStaysInsideClip();
    void pauseResumesSameTrajectory();
    void landingBeyondThePictureIsMarked_data();
    void landingBeyondThePictureIsMarked();
    void shotWithoutGravityStaysDefined_data();
    void shotWithoutGravityStaysDefined();

private:
    State state() const;
    int fire(int maxTicks = 100000, const std::function<void()>& inFlight = {});
    int countColour(QRgb colour) const;

    std::unique_ptr<TfrmMain> m_window;
};

// The locale must be set before the window is built and writes its texts, because the expected
// ones have a decimal comma, as in 221,31 m. Each test row gets a new window, so no slider
// position or trail carries over.
void TestShots::init()
{
    QLocale::setDefault(QLocale(QLocale::Czech));
    m_window = std::make_unique<TfrmMain>();
}

State TestShots::state() const
{
    const TfrmMain& w = *m_window;
    // The fire button is the reference for the sliders below. If one of them differs, an empty
    // State is returned; its caption is empty, so it equals none of the four expected states and
    // the comparison fails.
    const bool inputs = controlsOf(w).btnHodit->isEnabled();
    // All inputs always switch together.
    for (QWidget* input :
         {static_cast<QWidget*>(controlsOf(w).trbH0), static_cast<QWidget*>(controlsOf(w).trbV0),
          static_cast<QWidget*>(controlsOf(w).trbG),
          static_cast<QWidget*>(controlsOf(w).trbRychlost)})
        if (input->isEnabled() != inputs)
            return {};
    // Most of these tests never show the window, and a child of a hidden window is not visible
    // either. isHidden tells whether the label itself was switched off, which works in both cases.
    return {inputs, controlsOf(w).tmrMain->isActive(), controlsOf(w).btnPauza->isEnabled(),
            controlsOf(w).btnPauza->text(), !controlsOf(w).lblDolet->isHidden()};
}

// Fires and ticks until the shot lands; returns the landing tick. inFlight,
// if given, looks at the window after every tick that leaves the ball in the air.
int TestShots::fire(int maxTicks, const std::function<void()>& inFlight)
{
    // The ticks are called directly, without waiting for the timer, so a flight takes no real time
    // and the tick count does not depend on the machine. The timer's active flag serves as the
    // sign that the ball is still in the air.
    m_window->lesson().fire();
    for (int tick = 1; tick <= maxTicks; ++tick) {
        m_window->lesson().tick();
        // The landing tick returns here, before inFlight is called, so that function never sees a
        // ball on the ground.
        if (!controlsOf(*m_window).tmrMain->isActive())
            return tick;
        if (inFlight)
            inFlight();
    }
    // Not landed within maxTicks. Callers check for a result above zero, since the first tick
    // counts as 1.
    return -1;
}

int TestShots::countColour(QRgb colour) const
{
    return pixelsOf(controlsOf(*m_window).scene->canvasImage(), colour);
}

// Each row is a list of steps played on a new window, and the state is compared once, after the
// last of them.
void TestShots::stateTable_data()
{
    const Action fire = [](TfrmMain& w) { w.lesson().fire(); };
    const Action tick = [](TfrmMain& w) { w.lesson().tick(); };
    // Does nothing unless the timer runs, so a paused shot has to be continued before this step
    // can bring it down.
    const Action land = [](TfrmMain& w) {
        while (controlsOf(w).tmrMain->isActive())
            w.lesson().tick();
    };
    const Action pause = [](TfrmMain& w) { w.lesson().togglePause(); };
    const Action reset = [](TfrmMain& w) { w.lesson().reset(); };

    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<State>("expected");
    QTest::newRow("start") << QList<Action>{} << kSetup;
    QTest::newRow("setup → flying") << QList<Action>{fire} << kFlying;
    QTest::newRow("flying ticks on") << QList<Action>{fire, tick, tick} << kFlying;
    // The tick before the pause puts the ball in mid-flight; other rows pause right after firing,
    // and both must end in the same state.
    QTest::newRow("flying → paused") << QList<Action>{fire, tick, pause} << kPaused;
    QTest::newRow("paused → flying") << QList<Action>{fire, pause, pause} << kFlying;
    QTest::newRow("flying → landed") << QList<Action>{fire, land} << kLanded;
    // The second pause continues the flight. Without it the landing step would find the timer
    // stopped and leave the shot paused.
    QTest::newRow("paused then landed") << QList<Action>{fire, pause, pause, land} << kLanded;
    QTest::newRow("landed → flying") << QList<Action>{fire, land, fire} << kFlying;
    QTest::newRow("setup → setup") << QList<Action>{reset} << kSetup;
    QTest::newRow("flying → setup") << QList<Action>{fire, tick, reset} << kSetup;
    QTest::newRow("paused → setup") << QList<Action>{fire, pause, reset} << kSetup;
    QTest::newRow("landed → setup") << QList<Action>{fire, land, reset} << kSetup;
}

void TestShots::stateTable()
{
    QFETCH(QList<Action>, actions);
    for (const Action& action : actions)
        action(*m_window);
    QTEST(state(), "expected");
}

void TestShots::defaultShotLands()
{
    m_window->lesson().fire();
    // The range shows from the moment of firing, before the ball moves.
    QCOMPARE(controlsOf(*m_window).lblDolet->text(), QStringLiteral("Dolet: s = 221,31 m"));
    QVERIFY(!controlsOf(*m_window).lblDolet->isHidden());
    int tick = 0;
    while (controlsOf(*m_window).tmrMain->isActive() && tick < 1000) {
        m_window->lesson().tick();
        ++tick;
    }
    // The shot falls for 1.1066 s. At 0.01 s a step, the 111th step is the first past that, and
    // the muzzle takes a tick of its own.
    QCOMPARE(tick, 112);
    // The 15-pixel ball starts at x = 116, and 221.31 m at 12.2 px to 10 m is 270 px, which makes
    // 386. It began at y = 214 and has fallen 6 m at 40 px a metre, 240 px, to 454.
    QCOMPARE(controlsOf(*m_window).scene->ballBox().topLeft(), QPoint(386, 454));
    QCOMPARE(controlsOf(*m_window).lblDolet->text(), QStringLiteral("Dolet: s = 221,31 m"));
    QVERIFY(!controlsOf(*m_window).lblDolet->isHidden());
    QVERIFY(countColour(kOrange) > 300);

    // For a person to look at: the landed shot at a pixel ratio of 1.
    const QString path = QCoreApplication::applicationDirPath() + "/landed-1x.png";
    QVERIFY(m_window->grab().save(path));
}

void TestShots::sixShotsCycleColours()
{
    // Each shot from another height, so that every trail shows.
    const int heights[] = {100, 80, 60, 40, 20};
    for (int shot = 0; shot < 5; ++shot) {
        controlsOf(*m_window).trbH0->setValue(heights[shot]);
        QVERIFY(fire() > 0);
        // After each shot its own colour and the earlier ones must be there, and the later ones
        // must not have a single pixel. That catches a colour used too soon as well as a trail
        // wiped by the next shot.
        for (int colour = 0; colour < 5; ++colour) {
            const int pixels = countColour(kTrailColours[colour]);
            QVERIFY2(
                colour <= shot ? pixels > 100 : pixels == 0,
                qPrintable(QString("shot %1, colour %2: %3 px").arg(shot).arg(colour).arg(pixels)));
        }
    }
    // The sixth starts over: the picture is cleared and the trail is orange.
    QVERIFY(fire() > 0);
    QVERIFY(countColour(kOrange) > 100);
    // The other four colours must be gone completely; orange alone would not prove it, as the
    // first shot had drawn it too.
    for (int colour = 1; colour < 5; ++colour)
        QCOMPARE(countColour(kTrailColours[colour]), 0);
}

void TestShots::trailStaysInsideClip_data()
{
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("v0");
    QTest::addColumn<int>("g");
    // The numbers are slider positions: 100 is 10 m, 1500 is 150 m/s and 200 is 20 m/s².
    QTest::newRow("highest, slowest, strongest") << 100 << 1500 << 200;
    // A launch from 0.1 m starts only 4 px above the ground line, so the trail has hardly any room
    // inside the clip.
    QTest::newRow("lowest, slowest, strongest") << 1 << 1500 << 200;
    QTest::newRow("defaults") << 60 << 2000 << 98;
    // 10 m at 300 m/s and 0.1 m/s² flies for 14.1 s and 4243 m, about 5176 px, so most of the
    // trail has to be cut off.
    QTest::newRow("far beyond the picture") << 100 << 3000 << 1;
}

void TestShots::trailStaysInsideClip()
{
    QFETCH(int, h0);
    QFETCH(int, v0);
    QFETCH(int, g);
    controlsOf(*m_window).trbH0->setValue(h0);
    controlsOf(*m_window).trbV0->setValue(v0);
    controlsOf(*m_window).trbG->setValue(g);
    // The coarsest step, 0.1 s a tick: at 300 m/s the ball jumps 36.6 px at a time, and the trail
    // is drawn in segments that long.
    controlsOf(*m_window).trbRychlost->setValue(2);
    // In the air the ball sits centred on the end of its trail, at heights
    // between two pixel rows too.
    const SceneView* scene = controlsOf(*m_window).scene;
    const Canvas& canvas = controlsOf(*m_window).scene->canvas();
    QString offTrail;
    int tick = 0;
    // The ball's box has the window's coordinates and the pen those of the picture, so the
    // picture's corner is subtracted before comparing. The first mismatch alone is kept, as later
    // ones would hide the tick where the two parted.
    const auto ballOnTrail = [&] {
        ++tick;
        const QRect ball = scene->ballBox();
        const QPoint centre = ball.topLeft() + QPoint(ball.width() / 2, ball.height() / 2) -
                              m_window->frame().paintPos;
        if (offTrail.isEmpty() && centre != canvas.penPos())
            offTrail =
                QString("tick %1: the ball's centre is at (%2, %3), the trail ends at (%4, %5)")
                    .arg(tick)
                    .arg(centre.x())
                    .arg(centre.y())
                    .arg(canvas.penPos().x())
                    .arg(canvas.penPos().y());
    };
    QVERIFY(fire(100000, ballOnTrail) > 0);
    QVERIFY2(offTrail.isEmpty(), qPrintable(offTrail));

    const QImage& image = controlsOf(*m_window).scene->canvasImage();
    const int originX = m_window->frame().origin.x();
    const int originY = m_window->frame().origin.y();
    int trail = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kOrange)
                continue;
            ++trail;
            // The origin is given in the picture's own pixels. The greatest height, 10 m, is 400
            // px, so the top bound leaves two rows to spare; at the axis and the ground line the
            // trail keeps two pixels away.
            QVERIFY2(x >= originX + 2 && y >= originY - 402 && y <= originY - 2,
                     qPrintable(QString("trail pixel at (%1, %2)").arg(x).arg(y)));
        }
    QVERIFY(trail > 0);
    if (h0 == 100) {
        // Launched 400 px above the ground line, 2 px inside the clip.
        bool seenAtStart = false;
        // The first two columns beside the axis are clipped, so the start of the trail is looked
        // for in the four columns after them.
        for (int x = originX + 2; x < originX + 6; ++x)
            seenAtStart |= image.pixel(x, originY - 400) == kOrange;
        QVERIFY(seenAtStart);
    }
}

void TestShots::pauseResumesSameTrajectory()
{
    m_window->lesson().fire();
    // Well before the landing at tick 112, so the ball is in the air when the pause comes.
    for (int i = 0; i < 40; ++i)
        m_window->lesson().tick();
    const double t = m_window->lesson().shot().flight().t;
    const QPoint ball = controlsOf(*m_window).scene->ballBox().topLeft();
    m_window->lesson().togglePause();
    QTest::qWait(50); // the real timer stays quiet while paused
    // Compared exactly, not within a tolerance: a pause must not touch the time at all.
    QVERIFY(m_window->lesson().shot().flight().t == t);
    QCOMPARE(controlsOf(*m_window).scene->ballBox().topLeft(), ball);

    m_window->lesson().togglePause();
    // Counting goes on from the 40 ticks before the pause, so the total and the landing place must
    // equal those of the uninterrupted default shot.
    int tick = 40;
    while (controlsOf(*m_window).tmrMain->isActive() && tick < 1000) {
        m_window->lesson().tick();
        ++tick;
    }
    QCOMPARE(tick, 112);
    QCOMPARE(controlsOf(*m_window).scene->ballBox().topLeft(), QPoint(386, 454));

    // On the ground a pause is refused, so this call must leave no trace: after the reset the
    // caption and the rest are those of a new window.
    m_window->lesson().togglePause();
    m_window->lesson().reset();
    QCOMPARE(controlsOf(*m_window).btnPauza->text(), QStringLiteral("Pauza"));
    QCOMPARE(state(), kSetup);
}

void TestShots::shotWithoutGravityStaysDefined_data()
{
    // At 300 m/s and 12.2 px to 10 m, the ball moves 366 px a second: it
    // passes the 1,000,000-px limit after 2,732 s, pixels counted in a plain
    // int would overflow after 5.87 million s (59 million ticks of 0.1 s), a
    // tick no longer moves the time on from about 10^15 s, and the distance
    // itself overflows a double beyond 6·10^305 s.
    QTest::addColumn<double>("time");
    // 2731.7 s at 366 px a second is 999,802 px, and with the start at x = 116 the ball stands at
    // 999,918. At 36.6 px a tick it passes the limit within the five ticks tried.
    QTest::newRow("reaching the pixel limit") << 2731.7;
    QTest::newRow("where int pixels overflow") << 5'867'441.0;
    // Neighbouring doubles are 2 apart at this size, so adding 0.1 s gives the same number again.
    QTest::newRow("where a tick no longer moves time") << 1e16;
    QTest::newRow("where the distance overflows") << std::numeric_limits<double>::max() / 300;
    // Multiplied by 300 m/s this is infinite, and the position must still come out at the limit.
    QTest::newRow("the longest time there is") << std::numeric_limits<double>::max();
}

void TestShots::shotWithoutGravityStaysDefined()
{
    QFETCH(double, time);
    controlsOf(*m_window).trbG->setValue(0);
    controlsOf(*m_window).trbV0->setValue(3000);
    controlsOf(*m_window).trbRychlost->setValue(2);
    m_window->lesson().fire();
    QCOMPARE(controlsOf(*m_window).lblDolet->text(), QStringLiteral("Nikdy nedopadne"));
    // Ten seconds of flight, 3660 px, take the ball far beyond the picture, and it must still
    // count as flying.
    for (int i = 0; i < 100; ++i)
        m_window->lesson().tick();
    QCOMPARE(state(), kFlying);

    // The window's shot, put at that time; a few ticks from there are
    // placed and drawn as the window places and draws its own.
    Shot shot = m_window->lesson().shot();
    // The time is set on a copy, so the window's own shot stays where its hundred ticks left it.
    shot.flight().t = time;
    const SceneGeometry::Frame frame = m_window->frame();
    Canvas& canvas = controlsOf(*m_window).scene->canvas();
    const QSize ball = controlsOf(*m_window).scene->ballBox().size();
    // Starts at the lowest int so that the first position passes; from then on x may stand still
    // at the limit but never go back, as it would after an overflow.
    int lastX = std::numeric_limits<int>::min();
    for (int tick = 0; tick < 5; ++tick) {
        const TickSample sample = shot.tick();
        QVERIFY(!sample.landed);
        QCOMPARE(shot.state(), ShotState::Flying);
        QCOMPARE(sample.h, 6.0);
        const QPoint at = SceneGeometry::controlPos(frame, sample.s, sample.h, ball);
        // Without gravity the height stays 6 m, so the ball keeps its launch row of 214 however
        // far it has gone.
        QCOMPARE(at.y(), 214);
        QVERIFY2(
            at.x() >= lastX && at.x() <= SceneGeometry::kPixelLimit,
            qPrintable(QString("tick %1 at x = %2 after %3").arg(tick).arg(at.x()).arg(lastX)));
        lastX = at.x();
        // Draws on the window's real canvas, in the first colour, to show that a trail ending at
        // the limit can be drawn as well.
        ScenePainter::extendTrail(canvas, frame, 0, sample.s, sample.h);
    }
    QCOMPARE(lastX, SceneGeometry::kPixelLimit);

    m_window->lesson().reset();
    QCOMPARE(state(), kSetup);
    QCOMPARE(controlsOf(*m_window).scene->ballBox().topLeft(), QPoint(116, 214));
    // The reset must also remove the trail that the copied shot added, not just the one from the
    // window's own ticks.
    QCOMPARE(countColour(kOrange), 0);
}

void TestShots::landingBeyondThePictureIsMarked_data()
{
    QTest::addColumn<QList<int>>("settings"); // h0, v0, g slider positions, three a shot
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<double>("guess"); // for the last shot, m; 0 for none
    QTest::newRow("on the picture") << QList<int>{60, 2000, 98} << QStringList() << 0.0;
    // 2.5 m at 0.5 m/s² is a fall of 3.162 s, and at 200 m/s that makes 632.46 m.
    QTest::newRow("low gravity") << QList<int>{25, 2000, 5} << QStringList{"632,46 m"} << 0.0;
    QTest::newRow("far, still on the picture") << QList<int>{100, 3000, 98} << QStringList() << 0.0;
    // The second shot lands on the picture and gets no marker, but it still uses up the second
    // colour.
    QTest::newRow("two beyond, one on it") << QList<int>{25, 2000, 5, 60, 2000, 98, 100, 3000, 10}
                                           << QStringList{"632,46 m", "1341,64 m"} << 0.0;
    // The guess's arrow stands at the same edge: the markers make room.
    QTest::newRow("two beyond, a guess beyond too")
        << QList<int>{25, 2000, 5, 60, 2000, 98, 100, 3000, 10}
        << QStringList{"632,46 m", "1341,64 m"} << 600.0;
}

void TestShots::landingBeyondThePictureIsMarked()
{
    QFETCH(QList<int>, settings);
    QFETCH(QStringList, marked);
    QFETCH(double, guess);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const auto* landings = m_window->findChild<LandingsBeyond*>();
    QVERIFY(landings);
    // Takes three settings at a time; the condition i + 2 keeps an incomplete group at the end
    // from being read.
    for (qsizetype i = 0; i + 2 < settings.size(); i += 3) {
        controlsOf(*m_window).trbH0->setValue(settings[i]);
        controlsOf(*m_window).trbV0->setValue(settings[i + 1]);
        controlsOf(*m_window).trbG->setValue(settings[i + 2]);
        controlsOf(*m_window).trbRychlost->setValue(2);
        // The guess is sent before the last shot is fired, so that it belongs to that shot. The
        // signal is emitted directly in place of typing into the view.
        if (guess > 0.0 && i + 3 >= settings.size())
            emit m_window->findChild<PredictionView*>()->predicted(guess);
        QVERIFY(fire() > 0);
    }
    QCOMPARE(landings->shownTexts(), marked);
    // The flag for the guess exists only in the row that gives one, and its rectangle is compared
    // with the markers below.
    const std::optional<QRect> flag = m_window->findChild<PredictionView*>()->flagRect();
    QCOMPARE(flag.has_value(), guess > 0.0);
    // Each marker stands inside the picture, in its trail's colour, and
    // none covers another.
    const QImage picture =
        controlsOf(*m_window).scene->grab(controlsOf(*m_window).imgPaint->geometry()).toImage();
    for (int i = 0; i < marked.size(); ++i) {
        const QRect box = landings->markerRect(i);
        QVERIFY(picture.rect().contains(box));
        // Markers are counted apart from shots: the second marker belongs to the third shot,
        // because the one between landed on the picture, so its colour is entry 2.
        const QRgb colour = kTrailColours[i == 0 ? 0 : 2];
        // Samples a pixel near the right end of the middle row, where the arrow is filled with the
        // trail's colour.
        const QRgb arrowTip = picture.pixel(box.right() - 4, box.center().y());
        QVERIFY2(arrowTip == colour, qPrintable(QString::number(arrowTip, 16)));
        // Comparing with the earlier markers is enough to cover each pair once.
        for (int j = 0; j < i; ++j)
            QVERIFY(!box.intersects(landings->markerRect(j)));
        QVERIFY(!flag || !box.intersects(*flag));
    }
    // Znovu takes them away with the trails.
    QTest::mouseClick(controlsOf(*m_window).btnReset, Qt::LeftButton);
    QCOMPARE(landings->shownTexts(), QStringList());
}

ZORBALET_WINDOW_TEST_MAIN(TestShots)

#include "tst_shots.moc"
