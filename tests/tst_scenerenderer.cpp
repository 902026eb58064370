// SPDX-License-Identifier: GPL-3.0-or-later
// The scene drawn by hand onto a plain image, with no window: every part
// lands in its box at any zoom, the views stay on the picture, and a repaint
// of one part leaves the rest alone.
#include "PlainPicture.h"
#include "scene/FlatDrawing.h"
#include "scene/SceneRenderer.h"
#include "scene/ZoomRule.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTest>

namespace {
const QRgb kWindow = qRgb(0xFF, 0xFF, 0xFF);
const QRgb kPicture = qRgb(0xF7, 0xF7, 0xEF);
const QRgb kLayer = qRgb(0xFF, 0x00, 0x00);
constexpr QSize kWindowSize(800, 600);
const QRect kPictureArea(56, 32, 737, 449);

SceneGeometry::Frame frame()
{
    SceneGeometry::Frame frame;
    frame.paintPos = kPictureArea.topLeft();
    frame.origin = QPoint(67, 429);
    frame.xScale = SceneGeometry::defaultXScale();
    return frame;
}

// The retained picture at the zoom's ratio, all one colour.
Canvas pictureAt(double zoom)
{
    return plainPicture(kPictureArea.size(), zoom, QColor(kPicture));
}

// The scene over that picture, with the ball centred on (s, h).
SceneRenderer::Scene sceneOver(const Canvas& picture, double s, double h)
{
    SceneRenderer::Scene scene;
    scene.frame = frame();
    scene.picture = &picture;
    scene.pictureSize = kPictureArea.size();
    scene.ball = SceneRenderer::ballBox(scene.frame, QSize(15, 15), s, h);
    return scene;
}

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}
} // namespace

class TestSceneRenderer : public QObject
{
    Q_OBJECT

private slots:
    void everyPartInItsBox_data();
    void everyPartInItsBox();
    void layersStayOnThePicture();
    void onlyWhatChangedIsPainted();
    void cannonRepaintedWherePartsOfItAre_data();
    void cannonRepaintedWherePartsOfItAre();
};

void TestSceneRenderer::everyPartInItsBox_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.25x") << 1.25;
    QTest::newRow("3.6x, a 4K panel") << 3.6;
}

void TestSceneRenderer::everyPartInItsBox()
{
    QFETCH(double, zoom);
    const Canvas picture = pictureAt(zoom);
    SceneRenderer::Scene scene = sceneOver(picture, 250.0, 5.0);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    scene.numberFont = font;
    scene.numbers = SceneRenderer::axisNumbers(scene.frame, font);

    QImage shown(ZoomRule::rect(QRect(QPoint(0, 0), kWindowSize), zoom).size(),
                 QImage::Format_RGB32);
    shown.fill(kWindow);
    {
        QPainter painter(&shown);
        SceneRenderer::paint(painter, scene, zoom, QRegion(shown.rect()));
    }

    // The picture fills its area, and nothing of it lies outside.
    const QRect area = ZoomRule::rect(kPictureArea, zoom);
    QCOMPARE(shown.pixel(area.topLeft() + QPoint(1, 1)), kPicture);
    QCOMPARE(shown.pixel(area.bottomRight() - QPoint(1, 1)), kPicture);
    QCOMPARE(shown.pixel(area.bottomRight() + QPoint(1, 1)), kWindow);
    QCOMPARE(shown.pixel(area.topLeft() - QPoint(1, 1)), kWindow);
    // The ball is black at its centre, on the picture around it.
    const QRect ball = ZoomRule::rect(scene.ball, zoom);
    QCOMPARE(shown.pixel(ball.center()), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(ball.topLeft() - QPoint(2, 2)), kPicture);
    // Every number is written in its box: the heights' beside the axis, the
    // distances' below the ground line, partly off the picture.
    QCOMPARE(scene.numbers.size(), std::size_t(16));
    for (const SceneRenderer::AxisNumber& number : scene.numbers) {
        const QRect box = ZoomRule::rect(number.box, zoom);
        QVERIFY2(darkPixels(shown, box) > 10 * zoom * zoom, qPrintable(number.text));
    }
}

void TestSceneRenderer::layersStayOnThePicture()
{
    const Canvas picture = pictureAt(2.0);
    std::vector<SceneRenderer::Layer> layers{[](QPainter& painter) {
        // Far larger than the picture, in its base pixels.
        painter.fillRect(QRect(-500, -500, 3000, 3000), QColor(kLayer));
    }};
    SceneRenderer::Scene scene = sceneOver(picture, 0.0, 1.0);
    scene.layers = &layers;
    QImage shown(QSize(1600, 1200), QImage::Format_RGB32);
    shown.fill(kWindow);
    {
        QPainter painter(&shown);
        SceneRenderer::paint(painter, scene, 2.0, QRegion(shown.rect()));
    }
    const QRect area = ZoomRule::rect(kPictureArea, 2.0);
    QCOMPARE(shown.pixel(area.topLeft()), kLayer);
    QCOMPARE(shown.pixel(area.bottomRight()), kLayer);
    QCOMPARE(shown.pixel(area.topLeft() - QPoint(1, 0)), kWindow);
    QCOMPARE(shown.pixel(area.bottomRight() + QPoint(0, 1)), kWindow);
    // The ball lies over the views.
    QCOMPARE(shown.pixel(ZoomRule::rect(scene.ball, 2.0).center()), qRgb(0, 0, 0));
}

void TestSceneRenderer::onlyWhatChangedIsPainted()
{
    const Canvas picture = pictureAt(1.0);
    const SceneRenderer::Scene scene = sceneOver(picture, 100.0, 3.0);
    QImage shown(kWindowSize, QImage::Format_RGB32);
    shown.fill(kWindow);
    {
        QPainter painter(&shown);
        painter.setClipRect(scene.ball);
        SceneRenderer::paint(painter, scene, 1.0, QRegion(scene.ball));
    }
    QCOMPARE(shown.pixel(scene.ball.center()), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(scene.ball.topLeft()), kPicture);
    QCOMPARE(shown.pixel(scene.ball.topLeft() - QPoint(1, 1)), kWindow);
    QCOMPARE(shown.pixel(kPictureArea.center()), kWindow);
}

void TestSceneRenderer::cannonRepaintedWherePartsOfItAre_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("1×") << 1.0;
    QTest::newRow("zoomed 1,8") << 1.8;
    QTest::newRow("zoomed 3,6") << 3.6;
}

// A barrel reaching past the drawing's edge and a wheel, filled as the
// cannon's shapes are, with room around them: each small repaint anywhere in and around the
// cannon's box comes out as the whole scene drawn at once, whether it touches the drawing or only
// the room beside it.
void TestSceneRenderer::cannonRepaintedWherePartsOfItAre()
{
    QFETCH(double, zoom);
    const FlatDrawing drawing(QByteArrayLiteral(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 24" width="40" height="24">)"
        R"(<polygon points="14,3.3 41.5,3.9 41.5,8.1 14,8.7" fill="#B8860B"/>)"
        R"(<polygon points="9.3,9.5 14.7,9.5 18.5,13.3 18.5,18.7 14.7,22.5 9.3,22.5 )"
        R"(5.5,18.7 5.5,13.3" fill="#8B4513"/></svg>)"));
    QVERIFY(drawing.isValid());
    const Canvas picture = pictureAt(zoom);
    SceneRenderer::Scene scene = sceneOver(picture, 0.0, 4.0);
    scene.cannonDrawing = &drawing;
    scene.cannon = SceneRenderer::cannonBox(scene.ball, QSize(40, 24));
    const QSize size = ZoomRule::rect(QRect(QPoint(0, 0), kWindowSize), zoom).size();
    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    whole.fill(kWindow);
    {
        QPainter painter(&whole);
        SceneRenderer::paint(painter, scene, zoom, QRegion(whole.rect()));
    }
    const QRect box = ZoomRule::rect(scene.cannon, zoom);
    const auto wheel = [&whole, &box] {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (whole.pixel(x, y) == qRgb(0x8B, 0x45, 0x13))
                    return true;
        return false;
    };
    QVERIFY(wheel());
    constexpr int kTile = 3;
    for (int y = box.top() - kTile; y <= box.bottom() + kTile; y += kTile)
        for (int x = box.left() - kTile; x <= box.right() + kTile; x += kTile) {
            const QRect tile(x, y, kTile, kTile);
            QImage repainted = whole;
            {
                QPainter painter(&repainted);
                // The window's own background first, as a widget's repaint.
                painter.fillRect(tile, QColor(kWindow));
                painter.setClipRect(tile);
                SceneRenderer::paint(painter, scene, zoom, QRegion(tile));
            }
            QVERIFY2(repainted == whole,
                     qPrintable(QStringLiteral("tile at %1, %2").arg(x).arg(y)));
        }
}

QTEST_MAIN(TestSceneRenderer)

#include "tst_scenerenderer.moc"
