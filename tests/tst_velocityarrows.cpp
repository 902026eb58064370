// SPDX-License-Identifier: GPL-3.0-or-later
// The velocity arrows drawn by the scene onto a plain image, with no window:
// each tip lies where the one mapping puts the ball's position plus τ·v
// (g's at its own scale), at 1× and zoomed.
#include "FlightLaunch.h"
#include "PlainPicture.h"
#include "model/VelocityArrows.h"
#include "scene/SceneRenderer.h"
#include "scene/VelocityPainter.h"
#include "scene/ZoomRule.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include <cmath>

// Checks the arrows twice for each data row: first the end points VelocityArrows computes, then
// the pixels they leave in an image. render paints a flight at one moment and zoom, reach measures
// how far an arrow's colour runs along its line, and the test compares that with the arrow's
// length in device pixels. Drawing and measuring share frame(), the picture area and the colours
// below, so both sides follow when one of these changes.
Q_DECLARE_METATYPE(FlightModel)

namespace {
// Serves both as the picture's fill in render and as the zero point from which reach measures
// colour; with two different values every coverage would be wrong.
const QRgb kPicture = qRgb(0xF7, 0xF7, 0xEF);
const QColor kTrail(0xFF, 0x99, 0x00);
constexpr QSize kWindowSize(800, 600);
const QRect kPictureArea(56, 32, 737, 449);

// The origin counts from the picture's own corner, not the window's: 429 of the picture's 449 px
// lie above the ground line, which leaves 20 px under it.
SceneGeometry::Frame frame()
{
    SceneGeometry::Frame frame;
    frame.paintPos = kPictureArea.topLeft();
    frame.origin = QPoint(67, 429);
    frame.xScale = SceneGeometry::defaultXScale();
    return frame;
}

// The window at the zoom with the ball at time t and its arrows.
QImage render(const FlightModel& flight, double time, double zoom)
{
    const Canvas picture = plainPicture(kPictureArea.size(), zoom, QColor(kPicture));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    // The arrows go in at 1× and the call names no zoom, so the scale can reach them only through
    // the painter. The lambda holds references to locals and must not outlive this call.
    std::vector<SceneRenderer::Layer> layers{[&](QPainter& painter) {
        VelocityPainter::paintBallArrows(painter, VelocityArrows::at(frame(), flight, time), kTrail,
                                         font);
    }};
    // The scene keeps bare pointers to picture and layers, so both must live until paint returns.
    SceneRenderer::Scene scene;
    scene.frame = frame();
    scene.picture = &picture;
    scene.pictureSize = kPictureArea.size();
    scene.layers = &layers;
    scene.ball = SceneRenderer::ballBox(scene.frame, QSize(15, 15), flight.distanceAt(time),
                                        flight.heightAt(time));
    QImage shown(ZoomRule::rect(QRect(QPoint(0, 0), kWindowSize), zoom).size(),
                 QImage::Format_RGB32);
    // A new QImage has undefined pixels; the fill gives a known colour to whatever paint leaves
    // untouched.
    shown.fill(Qt::white);
    QPainter painter(&shown);
    SceneRenderer::paint(painter, scene, zoom, QRegion(shown.rect()));
    return shown;
}

// How far along the arrow from start to tip its colour reaches: the farthest
// pixel on the arrow's line that is the colour over the picture, a quarter
// covered at least: that pixel's centre. Labels, dashes and the other arrows have other colours.
double reach(const QImage& shown, const QColor& colour, QPointF start, QPointF tip)
{
    const QLineF line(start, tip);
    const QPointF along = (tip - start) / line.length();
    const QPointF across(-along.y(), along.x());
    const QColor back(kPicture);
    const double ink[3] = {double(colour.red() - back.red()), double(colour.green() - back.green()),
                           double(colour.blue() - back.blue())};
    const double inkSquared = ink[0] * ink[0] + ink[1] * ink[1] + ink[2] * ink[2];
    double farthest = -1.0;
    // The 8 px margin lets an arrow drawn too long be measured beyond its expected tip; the loops
    // below clamp the box to the image.
    const QRect around = QRectF(start, tip).normalized().toAlignedRect().adjusted(-8, -8, 8, 8);
    for (int y = std::max(0, around.top()); y <= std::min(shown.height() - 1, around.bottom()); ++y)
        for (int x = std::max(0, around.left()); x <= std::min(shown.width() - 1, around.right());
             ++x) {
            const QPointF centre = QPointF(x + 0.5, y + 0.5) - start;
            const double a = QPointF::dotProduct(centre, along);
            // Takes only pixel centres within 1 px of the line, and skips those no farther along
            // than the best so far, since they cannot change the result.
            if (std::abs(QPointF::dotProduct(centre, across)) > 1.0 || a <= farthest)
                continue;
            const QColor pixel(shown.pixel(x, y));
            const double p[3] = {double(pixel.red() - back.red()),
                                 double(pixel.green() - back.green()),
                                 double(pixel.blue() - back.blue())};
            // Projects the pixel's difference from the background onto the ink's. A half-covered
            // edge pixel gives 0.5, bare background 0. For kTrail the ink is (8, -94, -239), so
            // white gives about -0.07 and black about 1.19, both outside the accepted range.
            const double cover = (p[0] * ink[0] + p[1] * ink[1] + p[2] * ink[2]) / inkSquared;
            // What the projection leaves over is the distance from the pure blend of ink and
            // background; it refuses another hue whose coverage happens to fit.
            double off = 0.0;
            for (int c = 0; c < 3; ++c)
                off += (p[c] - cover * ink[c]) * (p[c] - cover * ink[c]);
            if (cover >= 0.25 && cover <= 1.1 && std::sqrt(off) < 30.0)
                farthest = a;
        }
    return farthest;
}
} // namespace

class TestVelocityArrows : public QObject
{
    Q_OBJECT

private slots:
    void tipsLieWhereTheMappingPutsThem_data();
    void tipsLieWhereTheMappingPutsThem();
};

void TestVelocityArrows::tipsLieWhereTheMappingPutsThem_data()
{
    QTest::addColumn<FlightModel>("flight");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("zoom");
    // The fixed times below lie before landing, by √(2h/g): 6 m at 9.8 takes about 1.11 s, 10 m at
    // 20 takes 1 s, and 0.1 m only about 0.14 s.
    const FlightModel standard = launch(6.0, 200.0, 9.8);
    QTest::newRow("default shot, landed") << standard << standard.landingTime() << 1.0;
    QTest::newRow("default shot, mid-flight") << standard << 0.6 << 1.0;
    QTest::newRow("default shot, just after firing") << standard << 0.05 << 1.0;
    QTest::newRow("default shot, before landing, zoomed 1,8") << standard << 0.9 << 1.8;
    QTest::newRow("default shot, landed, zoomed 1,8") << standard << standard.landingTime() << 1.8;
    const FlightModel low = launch(0.1, 200.0, 9.8);
    QTest::newRow("h0 = 0,1 m, landed") << low << low.landingTime() << 1.0;
    QTest::newRow("h0 = 0,1 m, zoomed 1,8") << low << 0.1 << 1.8;
    const FlightModel fast = launch(6.0, 300.0, 9.8);
    QTest::newRow("v0 = 300 m/s, landed") << fast << fast.landingTime() << 1.0;
    QTest::newRow("v0 = 300 m/s, mid-flight") << fast << 0.7 << 1.0;
    const FlightModel strong = launch(10.0, 150.0, 20.0);
    QTest::newRow("g = 20, h0 = 10 m, landed") << strong << strong.landingTime() << 1.0;
    QTest::newRow("g = 20, h0 = 10 m, 0,7 s") << strong << 0.7 << 1.0;
    QTest::newRow("g = 20, zoomed 1,8") << strong << 0.5 << 1.8;
    // Without gravity the ball never comes down, so this row names a time instead of asking for
    // landingTime.
    QTest::newRow("g = 0, after a second") << launch(6.0, 200.0, 0.0) << 1.0 << 1.0;
}

void TestVelocityArrows::tipsLieWhereTheMappingPutsThem()
{
    QFETCH(FlightModel, flight);
    QFETCH(double, time);
    QFETCH(double, zoom);
    const QImage shown = render(flight, time, zoom);
    const VelocityArrows::Arrows arrows = VelocityArrows::at(frame(), flight, time);
    // The corner comes from the zoom rule because 56 · 1.8 = 100.8 is not a whole pixel; points
    // inside the picture are then scaled from that corner without rounding.
    const QPointF corner = ZoomRule::rect(kPictureArea, zoom).topLeft();
    const auto device = [&](QPointF p) { return corner + p * zoom; };
    const double s = flight.distanceAt(time), h = flight.heightAt(time);
    const double tau = VelocityArrows::kTau;

    // The model's arrows are the mapping of position + τ·v.
    QCOMPARE(arrows.start, SceneGeometry::imagePoint(frame(), s, h));
    // The shot is level, so v_x stays v0 and v_y is -g·t: at 0.6 s and g = 9.8 the tip lies τ·5.88
    // lower than the ball's point.
    QCOMPARE(arrows.v,
             SceneGeometry::imagePoint(frame(), s + tau * flight.v0, h - tau * flight.g * time));

    // One arrow to measure, in picture coordinates at 1×, with the colour reach looks for.
    struct Tip
    {
        const char* name;
        QPointF start;
        QPointF tip;
        QColor colour;
    };
    const QColor v = VelocityPainter::velocityColour(kTrail);
    QList<Tip> tips{{"v", arrows.start, arrows.v, v}};
    // At g = 0 the v_y arrow has no length and v_x ends where v does, so v alone is measured.
    if (flight.g > 0.0) {
        tips.append({"vx", arrows.start, arrows.vx, kTrail});
        tips.append({"vy", arrows.start, arrows.vy, kTrail});
        // The painter draws g to the left of the ball's point, so only the measured ends are
        // shifted; the model's own tip is compared unshifted.
        const QPointF beside(VelocityPainter::kGravityBeside, 0.0);
        QVERIFY(arrows.g);
        QCOMPARE(*arrows.g, SceneGeometry::imagePoint(frame(), s, h - tau * flight.g));
        tips.append({"g", arrows.start - beside, *arrows.g - beside, VelocityPainter::kGravity});
    } else {
        // Without gravity v_y stays 0 and there is no g; v covers vₓ.
        QVERIFY(!arrows.g);
        QCOMPARE(arrows.vy, arrows.start);
        QCOMPARE(arrows.v, arrows.vx);
    }
    // Moved from window to picture coordinates, to be comparable with the tips, which are still at
    // 1× there.
    const QRectF ball =
        SceneRenderer::ballBox(frame(), QSize(15, 15), s, h).translated(-kPictureArea.topLeft());
    for (const Tip& tip : tips) {
        const QPointF from = device(tip.start), to = device(tip.tip);
        const double length = QLineF(from, to).length();
        // The ball lies over the arrows: a tip it covers is not seen. Nor is
        // one past the picture's edge, 20 px under the ground line, where a
        // landed ball's arrows are cut.
        if (ball.adjusted(-1, -1, 1, 1).contains(tip.tip) ||
            !QRectF(QPointF(0, 0), kPictureArea.size()).adjusted(1, 1, -1, -1).contains(tip.tip))
            continue;
        const double drawn = reach(shown, tip.colour, from, to);
        // The tolerance is one device pixel at either zoom, so at 1.8 it is the stricter one,
        // about 0.56 px of the unzoomed picture.
        QVERIFY2(std::abs(drawn - length) <= 1.0,
                 qPrintable(QStringLiteral("%1: drawn to %2 of %3 device pixels")
                                .arg(QLatin1String(tip.name))
                                .arg(drawn)
                                .arg(length)));
    }
}

// Drawing text with a QFont needs a GUI application object, which the guiless main would not
// create.
QTEST_MAIN(TestVelocityArrows)

#include "tst_velocityarrows.moc"
