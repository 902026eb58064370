// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "Main.h"
#include "PredictionView.h"
#include "ShotTableWindow.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"
#include "model/DragBall.h"
#include "model/NumberText.h"
#include "model/WorkedSolution.h"
#include "platform/EmbeddedFonts.h"
#include "scene/FormulaText.h"
#include "scene/ScenePainter.h"
#include "views/DragView.h"
#include "views/TeachingViews.h"
#include "views/TrailProbeView.h"
#include "views/VelocityView.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QRawFont>
#include <QTableView>
#include <QTest>

#include <climits>
#include <cmath>

namespace {
const QRgb kOrange = qRgb(0xFF, 0x99, 0x00);
const QRgb kGrey = qRgb(0x80, 0x80, 0x80);

bool dark(QRgb pixel)
{
    return qGray(pixel) < 80;
}

QFont solutionFace()
{
    QFont font(QString::fromLatin1(EmbeddedFonts::kFamily));
    font.setPixelSize(15);
    return font;
}
} // namespace

// The worked solution, the dropped ball and the marks at equal times, as a
// class sees them in the window.
class TestTeachingViews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_window.reset(); }

    void offAtStartAndInTheMenu_data();
    void offAtStartAndInTheMenu();
    void keysToggleAndOffLeavesNoTrace_data() { offAtStartAndInTheMenu_data(); }
    void keysToggleAndOffLeavesNoTrace();

    void solutionFollowsTheSliders();
    void solutionStaysClearOfTheControls_data();
    void solutionStaysClearOfTheControls();
    void everySignHasAGlyphOrIsDrawn();

    void droppedBallLandsOnTheSameTick_data();
    void droppedBallLandsOnTheSameTick();
    void droppedBallWithoutGravityStaysAtTheMuzzle();

    void marksOfTheDefaultShot();
    void togglingMidFlightKeepsTheTiming();
    void eachTickRepaintsWhatChanged_data();
    void eachTickRepaintsWhatChanged();

    void overlaysLeaveLandingsAndMarksInSight_data();
    void overlaysLeaveLandingsAndMarksInSight();
    void legendNamesEachTrailsInterval();
    void arrowsLegendMakesRoomForLaterBoxes_data();
    void arrowsLegendMakesRoomForLaterBoxes();
    void probeReadsTheTrail_data();
    void probeReadsTheTrail();
    void probeReadsOnlyWhatIsDrawn_data();
    void probeReadsOnlyWhatIsDrawn();
    void probeStepsPinsAndClears();
    void shotTableCopiesThePins();

    void arrowsFollowTheBall_data();
    void arrowsFollowTheBall();
    void everyViewAtOnce();

    void twinFliesBesideTheShot_data();
    void twinFliesBesideTheShot();
    void twinWithoutGravityNeverLands();
    void legendNamesEachTwinsBall();

private:
    TeachingViews& views() const { return *m_window->findChild<TeachingViews*>(); }
    DragView& drag() const { return *m_window->findChild<DragView*>(); }
    QAction* action(const QString& name) const { return m_window->findChild<QAction*>(name); }
    QImage picture() const
    {
        return controlsOf(*m_window)
            .scene->grab(controlsOf(*m_window).imgPaint->geometry())
            .toImage();
    }
    int land();

    std::unique_ptr<TfrmMain> m_window;
};

void TestTeachingViews::init()
{
    QLocale::setDefault(QLocale(QLocale::Czech));
    m_window = std::make_unique<TfrmMain>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Fires and ticks until the shot lands; returns the landing tick.
int TestTeachingViews::land()
{
    m_window->lesson().fire();
    for (int tick = 1; tick <= 100000; ++tick) {
        m_window->lesson().tick();
        if (!controlsOf(*m_window).tmrMain->isActive())
            return tick;
    }
    return -1;
}

void TestTeachingViews::offAtStartAndInTheMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::newRow("worked solution, V") << "actVypocet"
                                        << "Výpočet" << int(Qt::Key_V);
    QTest::newRow("dropped ball, P") << "actVolnyPad"
                                     << "Volný pád pro srovnání" << int(Qt::Key_P);
    QTest::newRow("time marks, Z") << "actZnacky"
                                   << "Časové značky" << int(Qt::Key_Z);
    QTest::newRow("velocity arrows, R") << "actRychlost"
                                        << "Rychlost (šipky)" << int(Qt::Key_R);
    QTest::newRow("air resistance, S") << "actOdpor"
                                       << "S odporem vzduchu" << int(Qt::Key_S);
}

void TestTeachingViews::offAtStartAndInTheMenu()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QAction* view = action(name);
    QVERIFY(view);
    QVERIFY(view->isCheckable());
    QVERIFY(!view->isChecked());

    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(400, 200),
                            m_window->mapToGlobal(QPoint(400, 200)));
    QApplication::sendEvent(m_window.get(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(menu->actions().contains(view));
    QCOMPARE(view->text(), text);
    menu->close();
}

void TestTeachingViews::keysToggleAndOffLeavesNoTrace()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    // A landed shot in the picture, so that every view has something to show.
    controlsOf(*m_window).btnHodit->setFocus();
    QVERIFY(land() > 0);
    // The scene; the end-to-end test compares the whole window, whose slider
    // ticks Fusion may paint from another cache state here.
    const QImage before = picture();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(action(name)->isChecked());
    QVERIFY(picture() != before);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!action(name)->isChecked());
    QCOMPARE(picture(), before);
}

void TestTeachingViews::solutionFollowsTheSliders()
{
    action("actVypocet")->trigger();
    m_window->lesson().fire();
    // The range to the last digit as "Dolet" shows it.
    const QString range = controlsOf(*m_window).lblDolet->text().section('=', 1).trimmed();
    QCOMPARE(range, QStringLiteral("221,31 m"));
    QVERIFY(views().solutionLines().value(1).endsWith(QStringLiteral("≐ ") + range));

    land();
    controlsOf(*m_window).trbH0->setValue(100);
    QVERIFY2(views().solutionLines().value(0).contains(QStringLiteral("√(2 · 10,00 / 9,80)")),
             qPrintable(views().solutionLines().value(0)));
    controlsOf(*m_window).trbG->setValue(0);
    QCOMPARE(views().solutionLines(),
             QStringList{
                 QStringLiteral("t → ∞: koule nikdy nedopadne, protože nezrychluje směrem dolů")});

    // Screen readers read the panel in words.
    controlsOf(*m_window).trbG->setValue(98);
    auto* spoken = m_window->findChild<QLabel*>(QStringLiteral("lblVypocet"));
    QVERIFY(spoken && spoken->isVisible());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spoken);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Výpočet"));
    const QString said = accessible->text(QAccessible::Description);
    QVERIFY2(said.contains(QStringLiteral("odmocnina z (2 krát 10,00 děleno 9,80)")),
             qPrintable(said));
    QCOMPARE(spoken->geometry(),
             views().solutionRect()->translated(controlsOf(*m_window).imgPaint->pos()));
}

void TestTeachingViews::solutionStaysClearOfTheControls_data()
{
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("v0");
    QTest::addColumn<int>("g");
    QTest::newRow("default") << 60 << 2000 << 98;
    QTest::newRow("widest numbers") << 100 << 3000 << 200;
    QTest::newRow("without gravity") << 60 << 2000 << 0;
}

void TestTeachingViews::solutionStaysClearOfTheControls()
{
    QFETCH(int, h0);
    QFETCH(int, v0);
    QFETCH(int, g);
    const FormControls& c = controlsOf(*m_window);
    c.trbH0->setValue(h0);
    c.trbV0->setValue(v0);
    c.trbG->setValue(g);
    action("actVypocet")->trigger();
    const QRect panel = views().solutionRect()->translated(c.imgPaint->pos());
    QVERIFY(c.imgPaint->geometry().contains(panel));
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             c.trbRychlost, c.Label1, c.imgVyklad, c.Image2, c.shpCenter})
        QVERIFY2(!panel.intersects(control->geometry()), qPrintable(control->objectName()));
    for (const auto& number : c.scene->numbers())
        QVERIFY2(!panel.intersects(number.box), qPrintable(number.text));
    // Right of the vertical axis.
    QVERIFY(panel.left() > SceneGeometry::windowOrigin(m_window->frame()).x());
}

void TestTeachingViews::everySignHasAGlyphOrIsDrawn()
{
    const FormulaText formula(solutionFace());
    // Liberation Sans lacks it: it is drawn, never boxed.
    QVERIFY(!formula.inFace(QChar(u'≐')));
    for (const QChar sign : QStringLiteral("√²·→∞α°"))
        QVERIFY2(formula.inFace(sign), qPrintable(QString(sign)));
    for (const int g : {98, 0}) {
        controlsOf(*m_window).trbG->setValue(g);
        action("actVypocet")->setChecked(true);
        for (const QString& line : views().solutionLines())
            QVERIFY2(formula.canShow(line), qPrintable(line));
    }
    // The dot of ≐ stands above an equals sign.
    QImage equals(40, 30, QImage::Format_RGB32), approx(40, 30, QImage::Format_RGB32);
    for (auto [image, text] : {std::pair{&equals, u"="}, std::pair{&approx, u"≐"}}) {
        image->fill(Qt::white);
        QPainter painter(image);
        formula.draw(painter, QPointF(10, 22), QStringView(text));
    }
    QVERIFY(equals != approx);
    QCOMPARE(formula.width(u"≐"), formula.width(u"="));
}

void TestTeachingViews::droppedBallLandsOnTheSameTick_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("a tenth of real speed") << 0;
    QTest::newRow("real speed") << 1;
    QTest::newRow("ten times faster") << 2;
}

void TestTeachingViews::droppedBallLandsOnTheSameTick()
{
    QFETCH(int, speed);
    const FormControls& c = controlsOf(*m_window);
    c.trbRychlost->setValue(speed);
    action("actVolnyPad")->trigger();
    QVERIFY(!views().droppedBallCentre());
    const SceneGeometry::Frame frame = m_window->frame();
    const QPoint ground = SceneGeometry::controlPos(frame, 0.0, 0.0, c.scene->ballBox().size()) -
                          frame.paintPos +
                          QPoint(c.scene->ballBox().width() / 2, c.scene->ballBox().height() / 2);
    const auto greyAt = [&](QPoint pixel) {
        return c.scene->grab(QRect(pixel + c.imgPaint->pos(), QSize(1, 1))).toImage().pixel(0, 0) ==
               kGrey;
    };

    m_window->lesson().fire();
    QCOMPARE(views().droppedBallCentre()->y(), SceneGeometry::imageY(frame, 6.0));
    int ticks = 0;
    while (c.tmrMain->isActive() && ticks < 100000) {
        m_window->lesson().tick();
        ++ticks;
        const bool landed = !c.tmrMain->isActive();
        // Level with the fired ball on every tick, on the ground from its
        // landing tick, and not one tick before.
        if (!landed)
            QCOMPARE(views().droppedBallCentre()->y() + frame.paintPos.y(),
                     c.scene->ballBox().center().y());
        const QPoint centre = *views().droppedBallCentre();
        // Grey wherever the cannon does not stand in front of it.
        const bool behindCannon = c.scene->cannonBox().contains(centre + frame.paintPos);
        QVERIFY(behindCannon || greyAt(centre));
        QCOMPARE(centre == ground, landed);
    }
    QVERIFY(ticks > 1);
    // It stays until the next shot or Reset.
    c.trbH0->setValue(100);
    QCOMPARE(views().droppedBallCentre(), ground);
    QVERIFY(greyAt(ground));
    m_window->lesson().reset();
    QVERIFY(!views().droppedBallCentre());
    QVERIFY(!greyAt(ground));
}

void TestTeachingViews::droppedBallWithoutGravityStaysAtTheMuzzle()
{
    controlsOf(*m_window).trbG->setValue(0);
    action("actVolnyPad")->trigger();
    m_window->lesson().fire();
    for (int tick = 0; tick < 50; ++tick)
        m_window->lesson().tick();
    QCOMPARE(views().droppedBallCentre()->y(), SceneGeometry::imageY(m_window->frame(), 6.0));
}

void TestTeachingViews::marksOfTheDefaultShot()
{
    action("actVolnyPad")->trigger();
    action("actZnacky")->trigger();
    QCOMPARE(land(), 112);
    QCOMPARE(views().marksLegend(), QStringLiteral("Značky po 0,1 s"));
    const QImage image = picture();
    const FormControls& c = controlsOf(*m_window);
    const SceneGeometry::Frame frame = m_window->frame();
    const int axisX = SceneGeometry::imageX(frame, 0.0);
    const int groundY = SceneGeometry::imageY(frame, 0.0);

    QList<int> centres;
    for (int k = 1; k <= 11; ++k) {
        // The formulas of the launch, through the one mapping.
        const double t = k * 0.1;
        const int x = SceneGeometry::imageX(frame, 200.0 * t);
        const int y = SceneGeometry::imageY(frame, 6.0 - 9.8 / 2 * t * t);
        const QString at = QStringLiteral("mark %1 at (%2, %3)").arg(k).arg(x).arg(y);
        // The last mark lies under the landed ball.
        if (c.scene->ballBox().adjusted(-4, -4, 4, 4).contains(QPoint(x, y) + frame.paintPos))
            continue;
        QVERIFY2(image.pixel(x, y) == kOrange, qPrintable(at));
        for (const QPoint ring : {QPoint(3, 0), QPoint(-3, 0), QPoint(0, 3), QPoint(0, -3)})
            QVERIFY2(dark(image.pixel(QPoint(x, y) + ring)), qPrintable(at));
        // The same time on the dropped ball's path, where neither the ball
        // lying on the ground nor the cannon covers it.
        if (y < groundY - c.scene->ballBox().height() &&
            !c.scene->cannonBox().contains(QPoint(axisX, y) + frame.paintPos)) {
            QVERIFY2(image.pixel(axisX, y) == kOrange, qPrintable(at));
            QVERIFY2(dark(image.pixel(axisX + 3, y)), qPrintable(at));
        }
        // Its projection on the ground line.
        QVERIFY2(image.pixel(x, groundY - 5) == kOrange, qPrintable(at));

        // Found in the picture: the middle of its dark ring on its row.
        int left = x - 6, right = x + 6;
        while (!dark(image.pixel(left, y)))
            ++left;
        while (!dark(image.pixel(right, y)))
            --right;
        centres.append((left + right) / 2);

        // The dashed line at the mark's own height, and at no other.
        // Clear of the trail's start and of the ground ticks.
        if (k >= 3 && y < groundY - 12) {
            int dashes = 0, length = 0;
            for (int col = axisX + 6; col < x - 12; ++col, ++length) {
                dashes += image.pixel(col, y) == kOrange;
                QVERIFY2(image.pixel(col, y - 2) != kOrange, qPrintable(at));
                QVERIFY2(image.pixel(col, y + 2) != kOrange, qPrintable(at));
            }
            QVERIFY2(dashes > length / 3 && dashes < 2 * length / 3,
                     qPrintable(at + QStringLiteral(": %1 of %2").arg(dashes).arg(length)));
        }
    }
    // Eleven marks, none at 1,2 s past the landing, evenly spaced sideways.
    QCOMPARE(m_window->lesson().log().shots().last().marks->count, 11);
    int narrowest = INT_MAX, widest = 0;
    for (int k = 1; k < centres.size(); ++k) {
        narrowest = std::min(narrowest, centres[k] - centres[k - 1]);
        widest = std::max(widest, centres[k] - centres[k - 1]);
    }
    QVERIFY2(widest - narrowest <= 1,
             qPrintable(QStringLiteral("%1 … %2").arg(narrowest).arg(widest)));

    // For a person to look at.
    QVERIFY(m_window->grab().save(QCoreApplication::applicationDirPath() + "/teaching-marks.png"));
}

void TestTeachingViews::togglingMidFlightKeepsTheTiming()
{
    m_window->lesson().fire();
    for (int tick = 0; tick < 50; ++tick)
        m_window->lesson().tick();
    for (const char* name : {"actVypocet", "actVolnyPad", "actZnacky", "actZnacky", "actVypocet"})
        action(name)->trigger();
    int ticks = 50;
    while (controlsOf(*m_window).tmrMain->isActive()) {
        m_window->lesson().tick();
        ++ticks;
    }
    QCOMPARE(ticks, 112);
    QCOMPARE(controlsOf(*m_window).scene->ballBox().topLeft(), QPoint(386, 454));
}

void TestTeachingViews::eachTickRepaintsWhatChanged_data()
{
    QTest::addColumn<QStringList>("views");
    QTest::newRow("dropped ball") << QStringList{QStringLiteral("actVolnyPad")};
    QTest::newRow("marks") << QStringList{QStringLiteral("actZnacky")};
    QTest::newRow("every view") << QStringList{
        QStringLiteral("actVolnyPad"), QStringLiteral("actZnacky"), QStringLiteral("actVypocet"),
        QStringLiteral("actRychlost"), QStringLiteral("actOdpor")};
    QTest::newRow("twin with air resistance") << QStringList{QStringLiteral("actOdpor")};
    QTest::newRow("velocity arrows") << QStringList{QStringLiteral("actRychlost")};
    QTest::newRow("arrows on the marks")
        << QStringList{QStringLiteral("actRychlost"), QStringLiteral("actZnacky")};
}

// A tick repaints only the areas it changed. What the screen holds after
// those partial repaints must equal the window drawn afresh: a forgotten
// area would leave a stale ball or a missing mark behind.
void TestTeachingViews::eachTickRepaintsWhatChanged()
{
    QFETCH(QStringList, views);
    for (const QString& name : views)
        action(name)->trigger();
    // The scene with the ball over it. The animation speed's slider stands
    // on the scene, and Fusion draws its tick marks from a cache that may
    // differ between the screen and a fresh drawing: it is left out.
    const QRect scene = controlsOf(*m_window).imgPaint->geometry();
    const QRect slider = controlsOf(*m_window).trbRychlost->geometry().translated(-scene.topLeft());
    const auto comparable = [&](const QPixmap& pixels) {
        QImage image = pixels.toImage().convertToFormat(QImage::Format_RGB32);
        QPainter(&image).fillRect(slider, Qt::black);
        return image;
    };
    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        const QPoint corner = m_window->mapToGlobal(scene.topLeft());
        return comparable(m_window->screen()->grabWindow(0, corner.x(), corner.y(), scene.width(),
                                                         scene.height()));
    };
    const auto drawnAfresh = [&] { return comparable(m_window->grab(scene)); };
    m_window->lesson().fire();
    // The ticks come from here alone: one of the window's own timer between
    // the screen's repaint and the fresh drawing would set them a tick apart.
    controlsOf(*m_window).tmrMain->blockSignals(true);
    QCOMPARE(onScreen(), drawnAfresh());
    int ticks = 0;
    while (controlsOf(*m_window).tmrMain->isActive() && ticks < 100000) {
        m_window->lesson().tick();
        // Every few ticks, as the screen refreshes while several pass.
        if (++ticks % 7 == 0)
            QCOMPARE(onScreen(), drawnAfresh());
    }
    QCOMPARE(onScreen(), drawnAfresh());
}

void TestTeachingViews::overlaysLeaveLandingsAndMarksInSight_data()
{
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("v0");
    QTest::addColumn<int>("g");
    QTest::addColumn<double>("guess");
    // Slider positions: tenths of a metre, of a metre a second, of m/s².
    QTest::newRow("the default shot, a guess near its landing") << 60 << 2000 << 98 << 210.0;
    QTest::newRow("h0 = 0,1 m, along the ground") << 1 << 2000 << 98 << 30.0;
    QTest::newRow("g = 0, across the top") << 60 << 2000 << 0 << 250.0;
    QTest::newRow("landing beyond the grid") << 100 << 3000 << 10 << 400.0;
}

// Every box over the picture on at once (the worked solution, the dropped
// ball, the marks with their legend, the arrows with theirs, a prediction's
// flag and result): the
// landed ball and every mark keep their colours, and no box lies on the
// trail.
void TestTeachingViews::overlaysLeaveLandingsAndMarksInSight()
{
    QFETCH(int, h0);
    QFETCH(int, v0);
    QFETCH(int, g);
    QFETCH(double, guess);
    const FormControls& controls = controlsOf(*m_window);
    controls.trbH0->setValue(h0);
    controls.trbV0->setValue(v0);
    controls.trbG->setValue(g);
    // Landed with every view off: the ball's colour where it lies.
    const bool lands = g > 0;
    if (lands)
        QVERIFY(land() > 0);
    const QPoint paintPos = m_window->frame().paintPos;
    const QPoint ballCentre = controls.scene->ballBox().center() - paintPos;
    const QRgb ball = lands && ballCentre.x() < controls.imgPaint->width()
                          ? picture().pixel(ballCentre)
                          : QRgb(0);

    for (const char* name : {"actVypocet", "actVolnyPad", "actZnacky"})
        action(QString::fromLatin1(name))->setChecked(true);
    emit m_window->findChild<PredictionView*>()->predicted(guess);
    if (lands) {
        QVERIFY(land() > 0);
    } else {
        m_window->lesson().fire();
        for (int tick = 0; tick < 2000; ++tick)
            m_window->lesson().tick();
    }
    const QImage shown = picture();
    const LoggedShot& shot = m_window->lesson().log().shots().constLast();
    const int pictureWidth = controls.imgPaint->width();
    if (lands && controls.scene->ballBox().center() - paintPos == ballCentre &&
        ballCentre.x() < pictureWidth)
        QCOMPARE(shown.pixel(ballCentre), ball);
    QVERIFY(shot.marks && shot.marks->count > 0);
    const FlightModel launch = shot.launch();
    const QRgb colour = ScenePainter::trailColour(shot.colourIndex).rgb();
    for (int k = 1; k <= shot.marks->count; ++k) {
        const double t = shot.marks->timeOf(k);
        const QPoint mark(SceneGeometry::imageX(m_window->frame(), launch.distanceAt(t)),
                          SceneGeometry::imageY(m_window->frame(), launch.heightAt(t)));
        // Beyond the picture, or under a ball or the cannon: balls and marks
        // share the picture where the physics puts them.
        const QSize ballSize = controls.scene->ballBox().size();
        const QRect dropped(*views().droppedBallCentre() -
                                QPoint(ballSize.width() / 2 + 1, ballSize.height() / 2 + 1),
                            ballSize + QSize(2, 2));
        if (mark.x() >= pictureWidth || controls.scene->ballBox().contains(mark + paintPos) ||
            controls.scene->cannonBox().contains(mark + paintPos) || dropped.contains(mark))
            continue;
        QVERIFY2(shown.pixel(mark) == colour, qPrintable(QStringLiteral("mark %1 at %2,%3: %4")
                                                             .arg(k)
                                                             .arg(mark.x())
                                                             .arg(mark.y())
                                                             .arg(shown.pixel(mark), 8, 16)));
    }
    // The arrows draw on the marks themselves; their legend is one more box.
    action(QStringLiteral("actRychlost"))->setChecked(true);
    // No box on the trail: its points, from the model, outside every box.
    QList<QRect> boxes{*views().solutionRect(), *views().legendRect(),
                       *m_window->findChild<VelocityView*>()->legendRect()};
    if (auto* prediction = m_window->findChild<PredictionView*>();
        !prediction->resultText().isEmpty())
        boxes.append(prediction->resultRect());
    const double end = launch.g > 0 ? *shot.flightTime : 500.0 / launch.v0;
    for (int i = 0; i <= 100; ++i) {
        const double t = end * i / 100;
        const QPoint on(SceneGeometry::imageX(m_window->frame(), launch.distanceAt(t)),
                        SceneGeometry::imageY(m_window->frame(), launch.heightAt(t)));
        for (const QRect& box : boxes)
            QVERIFY2(!box.contains(on), qPrintable(QStringLiteral("t = %1 s").arg(t)));
    }
}

// With marks at different intervals the legend says whose interval is whose.
void TestTeachingViews::legendNamesEachTrailsInterval()
{
    action(QStringLiteral("actZnacky"))->setChecked(true);
    QVERIFY(land() > 0);
    QCOMPARE(views().marksLegend(), QStringLiteral("Značky po 0,1 s"));
    controlsOf(*m_window).trbH0->setValue(1);
    QVERIFY(land() > 0);
    QCOMPARE(views().marksLegend(), QStringLiteral("Značky po 0,1 s (oranžová), 0,05 s (červená)"));
    controlsOf(*m_window).trbH0->setValue(60);
    QVERIFY(land() > 0);
    QCOMPARE(views().marksLegend(),
             QStringLiteral("Značky po 0,1 s (oranžová, modrá), 0,05 s (červená)"));
}

// The shot table's rows offer the pinned readings, in its clipboard format,
// and only while some are pinned.
void TestTeachingViews::shotTableCopiesThePins()
{
    auto* probe = m_window->findChild<TrailProbeView*>();
    QVERIFY(land() > 0);
    action("actMereni")->trigger();
    action("actTabulka")->trigger();
    auto* copy = m_window->findChild<QAction*>(QStringLiteral("actKopirovatMereni"));
    QVERIFY(copy);
    QVERIFY(!copy->isEnabled());
    QWidget* scene = controlsOf(*m_window).imgPaint;
    const SceneGeometry::Frame frame = m_window->frame();
    for (const double t : {0.5, 0.9}) {
        QTest::mouseClick(scene, Qt::LeftButton, {},
                          SceneGeometry::imagePoint(frame, 200.0 * t, 6.0 - 4.9 * t * t).toPoint());
    }
    QCOMPARE(probe->pins().size(), 2);
    QVERIFY(copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, probe->pinnedText());
    const QStringList rows = copied.split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), 4);
    QVERIFY2(rows.at(1).startsWith(QStringLiteral("1\t0,5")), qPrintable(rows.at(1)));
    // Escape in the table closes the table and leaves the pins; in the
    // simulation window it clears them.
    auto* table = qobject_cast<ShotTableWindow*>(copy->parent());
    QVERIFY(table && table->isVisible());
    // The clicks on the scene took the keyboard back to the simulation.
    table->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), table);
    QTest::keyClick(table->view(), Qt::Key_Escape);
    QVERIFY(!table->isVisible());
    QCOMPARE(probe->pins().size(), 2);
    m_window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    QTest::keyClick(controlsOf(*m_window).btnHodit, Qt::Key_Escape);
    QVERIFY(probe->pins().isEmpty());
    QVERIFY(!copy->isEnabled());
}

void TestTeachingViews::arrowsFollowTheBall_data()
{
    QTest::addColumn<int>("g");
    QTest::newRow("default gravity") << 98;
    QTest::newRow("g = 20") << 200;
    QTest::newRow("without gravity") << 0;
}

// The arrows start at the ball, stay while it waits paused, move to its
// landing and go with Znovu; without gravity v_y stays 0 and g is absent.
void TestTeachingViews::arrowsFollowTheBall()
{
    QFETCH(int, g);
    const FormControls& c = controlsOf(*m_window);
    c.trbG->setValue(g);
    auto* velocity = m_window->findChild<VelocityView*>();
    QVERIFY(velocity);
    action("actRychlost")->trigger();
    QVERIFY(!velocity->ballArrows());
    QCOMPARE(velocity->legend(), QStringLiteral("šipky v: posun za 0,1 s · g: přírůstek v za 1 s"));

    const QPoint paintPos = m_window->frame().paintPos;
    const auto startsAtTheBall = [&] {
        const QPointF start = velocity->ballArrows()->start + paintPos;
        const QPointF centre = QRectF(c.scene->ballBox()).center();
        return std::abs(start.x() - centre.x()) <= 1.0 && std::abs(start.y() - centre.y()) <= 1.0;
    };
    m_window->lesson().fire();
    for (int tick = 0; tick < 40; ++tick)
        m_window->lesson().tick();
    QVERIFY(startsAtTheBall());
    const VelocityArrows::Arrows flying = *velocity->ballArrows();
    QCOMPARE(flying.g.has_value(), g > 0);
    QCOMPARE(flying.vy == flying.start, g == 0);
    // The v arrow's tip is drawn, in the trail's colour made darker.
    const QImage shown = picture();
    const QColor dark = QColor(kOrange).darker(150);
    bool tipDrawn = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            tipDrawn |= shown.pixel(flying.v.toPoint() + QPoint(dx, dy)) == dark.rgb();
    QVERIFY(tipDrawn);

    c.btnPauza->click();
    QVERIFY(startsAtTheBall());
    QCOMPARE(velocity->ballArrows()->v, flying.v);
    QCOMPARE(picture(), shown);
    c.btnPauza->click();

    if (g > 0) {
        while (c.tmrMain->isActive())
            m_window->lesson().tick();
        QVERIFY(startsAtTheBall());
        const FlightModel launch = m_window->lesson().launch();
        QCOMPARE(velocity->ballArrows()->start,
                 SceneGeometry::imagePoint(m_window->frame(), launch.landingDistance(),
                                           launch.heightAt(launch.landingTime())));
    }
    m_window->lesson().reset();
    QVERIFY(!velocity->ballArrows());
    action("actRychlost")->trigger();
    QVERIFY(velocity->legend().isEmpty());
}

// Every view on at once, for a person to look at: the arrows, the marks with
// their small arrows, the dropped ball, the solution and the legends.
void TestTeachingViews::everyViewAtOnce()
{
    for (const char* name : {"actVypocet", "actVolnyPad", "actZnacky", "actRychlost", "actOdpor"})
        action(name)->trigger();
    // The tennis ball's twin stands well apart from the shot.
    action("actOdporTeleso")->menu()->actions().at(1)->trigger();
    m_window->lesson().fire();
    for (int tick = 0; tick < 70; ++tick)
        m_window->lesson().tick();
    QVERIFY(m_window->grab().save(QCoreApplication::applicationDirPath() +
                                  "/teaching-every-view-flying.png"));
    while (controlsOf(*m_window).tmrMain->isActive())
        m_window->lesson().tick();
    // A reading pinned at x = 100 m, another under the pointer.
    action("actMereni")->trigger();
    QWidget* scene = controlsOf(*m_window).imgPaint;
    const SceneGeometry::Frame frame = m_window->frame();
    QTest::mouseClick(scene, Qt::LeftButton, {},
                      SceneGeometry::imagePoint(frame, 100.0, 6.0 - 4.9 * 0.25).toPoint());
    QTest::mouseMove(scene, SceneGeometry::imagePoint(frame, 180.0, 6.0 - 4.9 * 0.81).toPoint());
    QCOMPARE(m_window->findChild<TrailProbeView*>()->pins().size(), 1);
    QVERIFY(m_window->findChild<TrailProbeView*>()->hovered());
    QVERIFY(
        m_window->grab().save(QCoreApplication::applicationDirPath() + "/teaching-every-view.png"));
}

void TestTeachingViews::arrowsLegendMakesRoomForLaterBoxes_data()
{
    QTest::addColumn<double>("guess");
    QTest::newRow("a flag under the legend") << 60.0;
    QTest::newRow("a flag further on") << 150.0;
    QTest::newRow("a flag at the picture's edge") << 900.0;
}

// The arrows' legend is shown first, over a landed shot; a guess's flag,
// the marks and the worked solution come later, with no shot fired, and it
// moves aside for each.
void TestTeachingViews::arrowsLegendMakesRoomForLaterBoxes()
{
    QFETCH(double, guess);
    auto* velocity = m_window->findChild<VelocityView*>();
    auto* prediction = m_window->findChild<PredictionView*>();
    action(QStringLiteral("actRychlost"))->setChecked(true);
    const QRect alone = *velocity->legendRect();
    QVERIFY(land() > 0);
    emit prediction->predicted(guess);
    action(QStringLiteral("actZnacky"))->setChecked(true);
    action(QStringLiteral("actVypocet"))->setChecked(true);
    const QRect legend = *velocity->legendRect();
    QList<QRect> others{*views().legendRect(), *views().solutionRect()};
    if (const std::optional<QRect> flag = prediction->flagRect())
        others.append(*flag);
    for (const QRect& other : others)
        QVERIFY2(!legend.intersects(other),
                 qPrintable(QStringLiteral("%1,%2 %3×%4 over %5,%6 %7×%8")
                                .arg(legend.x())
                                .arg(legend.y())
                                .arg(legend.width())
                                .arg(legend.height())
                                .arg(other.x())
                                .arg(other.y())
                                .arg(other.width())
                                .arg(other.height())));
    // With nothing in its way it stands where it stood alone.
    action(QStringLiteral("actZnacky"))->setChecked(false);
    action(QStringLiteral("actVypocet"))->setChecked(false);
    controlsOf(*m_window).btnReset->click();
    if (!prediction->flagRect() || !prediction->flagRect()->intersects(alone))
        QCOMPARE(*velocity->legendRect(), alone);
}

void TestTeachingViews::probeReadsTheTrail_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<int>("above"); // pixels over the trail's point at that time
    QTest::addColumn<bool>("reads");
    QTest::newRow("on the trail at 0,1 s") << 0.1 << 0 << true;
    QTest::newRow("x = 100 m") << 0.5 << 0 << true;
    QTest::newRow("4 px over the trail at 0,52 s") << 0.52 << 4 << true;
    QTest::newRow("4 px under it at 1 s") << 1.0 << -4 << true;
    QTest::newRow("30 px over the trail") << 0.6 << 30 << false;
    QTest::newRow("high above the cannon") << 0.0 << 100 << false;
}

// The pointer snaps to the nearest point of the landed default trail; the
// reading is the launch's own formulas at that time, and the pointer far
// from every trail reads nothing.
void TestTeachingViews::probeReadsTheTrail()
{
    QFETCH(double, time);
    QFETCH(int, above);
    QFETCH(bool, reads);
    auto* probe = m_window->findChild<TrailProbeView*>();
    QVERIFY(probe);
    QVERIFY(land() > 0);
    action("actMereni")->trigger();
    const SceneGeometry::Frame frame = m_window->frame();
    const QPointF onTrail =
        SceneGeometry::imagePoint(frame, 200.0 * time, 6.0 - 9.8 / 2 * time * time);
    QWidget* picture = controlsOf(*m_window).imgPaint;
    QTest::mouseMove(picture, QPoint(int(onTrail.x()), int(onTrail.y()) - above));
    QCOMPARE(probe->hovered().has_value(), reads);
    if (!reads)
        return;
    const TrailProbe::Reading reading = probe->hovered()->reading;
    // The nearest time, found here by trying every ten-thousandth of a
    // second up to the landing.
    const QPointF pointer(int(onTrail.x()), int(onTrail.y()) - above);
    double nearest = 0.0, shortest = 1e9;
    for (int i = 0; i * 1e-4 <= m_window->lesson().launch().landingTime(); ++i) {
        const double t = i * 1e-4;
        const QPointF at = SceneGeometry::imagePoint(frame, 200.0 * t, 6.0 - 9.8 / 2 * t * t);
        const double d = std::hypot(at.x() - pointer.x(), at.y() - pointer.y());
        if (d < shortest) {
            shortest = d;
            nearest = t;
        }
    }
    QVERIFY2(std::abs(reading.t - nearest) < 2e-4,
             qPrintable(QStringLiteral("%1 instead of %2").arg(reading.t).arg(nearest)));
    const double t = reading.t;
    QVERIFY(std::abs(reading.x - 200.0 * t) < 1e-9);
    QVERIFY(std::abs(reading.h - (6.0 - 9.8 / 2 * t * t)) < 1e-9);
    QCOMPARE(reading.vx, 200.0);
    QVERIFY(std::abs(reading.vy - 9.8 * t) < 1e-9);
    QVERIFY(std::abs(reading.v - std::hypot(200.0, 9.8 * t)) < 1e-9);

    // A click pins it, and screen readers are told.
    QTest::mouseClick(picture, Qt::LeftButton, {},
                      QPoint(int(onTrail.x()), int(onTrail.y()) - above));
    QCOMPARE(probe->pins().size(), 1);
    auto* news = m_window->findChild<QLabel*>(QStringLiteral("lblMereni"));
    QVERIFY(news);
    QCOMPARE(news->text(), TrailProbe::text(probe->pins().first().reading));
    QVERIFY(news->text().startsWith(QStringLiteral("t = ")));
}

void TestTeachingViews::probeReadsOnlyWhatIsDrawn_data()
{
    QTest::addColumn<int>("g");           // the slider's position, tenths of m/s²
    QTest::addColumn<double>("distance"); // m, where the pointer is on the path
    QTest::addColumn<bool>("reads");
    QTest::newRow("paused, behind the ball") << 98 << 60.0 << true;
    QTest::newRow("paused, ahead of the ball") << 98 << 180.0 << false;
    QTest::newRow("g = 0, behind the ball") << 0 << 300.0 << true;
    QTest::newRow("g = 0, ahead of the ball") << 0 << 450.0 << false;
}

// A flight paused after 0,6 s: its trail, and so the probe, ends at the
// ball; without gravity the trail is a level line.
void TestTeachingViews::probeReadsOnlyWhatIsDrawn()
{
    QFETCH(int, g);
    QFETCH(double, distance);
    QFETCH(bool, reads);
    const FormControls& c = controlsOf(*m_window);
    c.trbG->setValue(g);
    auto* probe = m_window->findChild<TrailProbeView*>();
    action("actMereni")->trigger();
    m_window->lesson().fire();
    const int ticks = g == 0 ? 200 : 60;
    for (int tick = 0; tick < ticks; ++tick)
        m_window->lesson().tick();
    c.btnPauza->click();
    const double t = distance / 200.0;
    const QPointF at =
        SceneGeometry::imagePoint(m_window->frame(), distance, 6.0 - g / 20.0 * t * t);
    QTest::mouseMove(c.imgPaint, at.toPoint());
    QCOMPARE(probe->hovered().has_value(), reads);
    if (reads)
        QVERIFY2(std::abs(probe->hovered()->reading.t - t) < 0.005,
                 qPrintable(QString::number(probe->hovered()->reading.t)));
}

// [ and ] step along the last trail by the marks' interval; Escape, Znovu
// and turning the view off clear the pins, and leave no pixel behind.
void TestTeachingViews::probeStepsPinsAndClears()
{
    auto* probe = m_window->findChild<TrailProbeView*>();
    QVERIFY(!action("actMereni")->isChecked());
    QCOMPARE(action("actMereni")->text(), QStringLiteral("Měření na dráze"));
    controlsOf(*m_window).btnHodit->setFocus();
    QVERIFY(land() > 0);
    const QImage before = picture();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    QVERIFY(action("actMereni")->isChecked());
    auto* news = m_window->findChild<QLabel*>(QStringLiteral("lblMereni"));
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_BracketRight);
    QVERIFY(std::abs(probe->hovered()->reading.t - 0.2) < 1e-12);
    QVERIFY2(news->text().startsWith(QStringLiteral("t = 0,20 s · x = 40,00 m · h = 5,80 m")),
             qPrintable(news->text()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_BracketLeft);
    QVERIFY(std::abs(probe->hovered()->reading.t - 0.1) < 1e-12);
    QVERIFY(picture() != before);

    // Pinned by the pointer, cleared by Escape.
    const QPointF point = SceneGeometry::imagePoint(m_window->frame(), 100.0, 6.0 - 4.9 * 0.25);
    QWidget* scene = controlsOf(*m_window).imgPaint;
    QTest::mouseMove(scene, point.toPoint());
    QTest::mouseClick(scene, Qt::LeftButton, {}, point.toPoint());
    QTest::mouseClick(scene, Qt::LeftButton, {}, point.toPoint());
    QCOMPARE(probe->pins().size(), 2);
    QCOMPARE(probe->pinnedText().count(QLatin1Char('\n')), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(probe->pins().isEmpty());

    // Znovu clears them too.
    QTest::mouseMove(scene, point.toPoint());
    QTest::mouseClick(scene, Qt::LeftButton, {}, point.toPoint());
    QCOMPARE(probe->pins().size(), 1);
    m_window->lesson().reset();
    QVERIFY(probe->pins().isEmpty());
    QVERIFY(!probe->hovered());

    // A new shot, a pin, then the view off: not a pixel of it stays.
    QVERIFY(land() > 0);
    const QImage landed = picture();
    QTest::mouseMove(scene, point.toPoint());
    QTest::mouseClick(scene, Qt::LeftButton, {}, point.toPoint());
    QCOMPARE(probe->pins().size(), 1);
    QVERIFY(picture() != landed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    QCOMPARE(picture(), landed);

    // Pins stay over later shots, until the sixth starts a new picture.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    QTest::mouseClick(scene, Qt::LeftButton, {}, point.toPoint());
    QCOMPARE(probe->pins().size(), 1);
    while (m_window->lesson().log().trailIndex() != ShotLog::kTrailColours - 1) {
        QVERIFY(land() > 0);
        QCOMPARE(probe->pins().size(), 1);
    }
    QVERIFY(land() > 0);
    QCOMPARE(m_window->lesson().log().trailIndex(), 0);
    QVERIFY(probe->pins().isEmpty());
}

void TestTeachingViews::twinFliesBesideTheShot_data()
{
    QTest::addColumn<int>("ball");
    QTest::addColumn<QString>("range");
    // The default shot lands at 221,31 m without air.
    QTest::newRow("cast-iron cannon ball") << 0 << "s odporem: 212,9 m (-4 %)";
    QTest::newRow("tennis ball") << 1 << "s odporem: 101,3 m (-54 %)";
    QTest::newRow("table-tennis ball") << 2 << "s odporem: 28,1 m (-87 %)";
}

void TestTeachingViews::twinFliesBesideTheShot()
{
    QFETCH(int, ball);
    QFETCH(QString, range);
    QAction* balls = action(QStringLiteral("actOdporTeleso"));
    QVERIFY(balls && balls->menu());
    QCOMPARE(balls->menu()->actions().size(), int(DragBalls::kAll.size()));
    QVERIFY(balls->menu()->actions().at(0)->isChecked());
    balls->menu()->actions().at(ball)->trigger();
    QVERIFY(balls->menu()->actions().at(ball)->isChecked());
    action(QStringLiteral("actOdpor"))->trigger();
    action(QStringLiteral("actVypocet"))->trigger();
    QCOMPARE(drag().legend(), QStringLiteral("Odpor vzduchu: ") +
                                  DragBalls::kAll.at(ball).description() +
                                  QStringLiteral(" (ρ = 1,2 kg/m³, C_d = 0,47)"));
    QVERIFY(land() > 0);

    const DragTwin* twin = m_window->lesson().twin();
    QVERIFY(twin && !twin->flying());
    QCOMPARE(drag().rangeText(), range);
    // Screen readers are told it as a notification.
    auto* news = m_window->findChild<QLabel*>(QStringLiteral("lblOdpor"));
    QVERIFY(news && !news->isHidden());
    QCOMPARE(news->text(), range);
    const QString solution = views().solutionLines().constLast();
    QVERIFY2(solution.contains(QStringLiteral("po krocích s ≐ ") +
                               NumberText::fixed2(twin->flight().landingDistance())),
             qPrintable(solution));
    // Its ball lies where it landed, in the trail's colour, and no box
    // covers it.
    const QImage shown = picture();
    const QPoint centre = *drag().ballCentre();
    QCOMPARE(shown.pixel(centre), kOrange);
    QVERIFY(!drag().legendRect()->contains(centre));
    QVERIFY(!drag().rangeRect()->contains(centre));

    // Along its flight, where it stands clear of the fired trail, the
    // dashed trail shows both its colour and the gaps between the dashes.
    const SceneGeometry::Frame frame = m_window->frame();
    const FlightModel launch = m_window->lesson().log().shots().constLast().launch();
    int inColour = 0;
    int gaps = 0;
    for (int i = 1; i < 400; ++i) {
        const DragFlight::State at = twin->flight().at(twin->flight().landingTime() * i / 400);
        const QPoint point = SceneGeometry::imagePoint(frame, at.x, at.h).toPoint();
        const int fired = SceneGeometry::imageY(frame, launch.heightAt(at.x / launch.v0));
        if (std::abs(point.y() - fired) < 8 || (point - centre).manhattanLength() < 12)
            continue;
        ++(shown.pixel(point) == kOrange ? inColour : gaps);
    }
    if (ball == 2) {
        QVERIFY2(inColour > 20 && gaps > 10,
                 qPrintable(QStringLiteral("%1 in colour, %2 gaps").arg(inColour).arg(gaps)));
    }

    // Off, the whole view goes; on again, it is back as it was.
    action(QStringLiteral("actOdpor"))->trigger();
    QVERIFY(drag().legend().isEmpty() && drag().rangeText().isEmpty());
    QVERIFY(picture() != shown);
    QCOMPARE(views().solutionLines().size(), 3);
    action(QStringLiteral("actOdpor"))->trigger();
    QCOMPARE(picture(), shown);
}

void TestTeachingViews::twinWithoutGravityNeverLands()
{
    controlsOf(*m_window).trbG->setValue(0);
    action(QStringLiteral("actOdpor"))->trigger();
    m_window->lesson().fire();
    for (int tick = 0; tick < 300; ++tick)
        m_window->lesson().tick();
    QCOMPARE(controlsOf(*m_window).lblDolet->text(), QStringLiteral("Nikdy nedopadne"));
    QCOMPARE(drag().rangeText(), QStringLiteral("s odporem: Nikdy nedopadne"));
    // Slower sideways than the shot, at the muzzle's height.
    const QPoint twin = *drag().ballCentre() + m_window->frame().paintPos;
    const QPoint fired = controlsOf(*m_window).scene->ballBox().center();
    QVERIFY(twin.x() < fired.x());
    QCOMPARE(twin.y(), fired.y());
    QVERIFY(m_window->lesson().twin()->flying());
}

// A ball chosen after firing is for the next shot: the legend keeps naming
// the balls the trails in the picture flew with.
void TestTeachingViews::legendNamesEachTwinsBall()
{
    action(QStringLiteral("actOdpor"))->trigger();
    QMenu* balls = action(QStringLiteral("actOdporTeleso"))->menu();
    QVERIFY(land() > 0);
    balls->actions().at(2)->trigger();
    QCOMPARE(drag().legend(),
             QStringLiteral("Odpor vzduchu: litinová dělová koule, 4,12 kg, Ø 10 cm "
                            "(ρ = 1,2 kg/m³, C_d = 0,47)"));
    QVERIFY(land() > 0);
    QCOMPARE(drag().legend(),
             QStringLiteral("Odpor vzduchu: litinová dělová koule, 4,12 kg, Ø 10 cm (oranžová); "
                            "pingpongový míček, 2,7 g, Ø 4 cm (červená) "
                            "(ρ = 1,2 kg/m³, C_d = 0,47)"));
    // A clean picture names the chosen ball alone again.
    m_window->lesson().reset();
    QCOMPARE(drag().legend(), QStringLiteral("Odpor vzduchu: pingpongový míček, 2,7 g, Ø 4 cm "
                                             "(ρ = 1,2 kg/m³, C_d = 0,47)"));
}

ZORBALET_WINDOW_TEST_MAIN(TestTeachingViews)
#include "tst_teachingviews.moc"
