// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "Main.h"
#include "WindowTestMain.h"
#include "scene/Canvas.h"
#include "scene/ScenePainter.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
const QRgb kBackground = qRgb(0xF7, 0xF7, 0xEF);
const QRgb kGrid = qRgb(0x80, 0x80, 0x80);
const QRgb kBlack = qRgb(0, 0, 0);
} // namespace

class TestScene : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_window = std::make_unique<TfrmMain>(); }
    void cleanup() { m_window.reset(); }

    void originFromMarker();
    void distanceTicks_data();
    void distanceTicks();
    void heightLines();
    void axesAreThreePixelsWide_data();
    void axesAreThreePixelsWide();
    void drawSceneErasesTrails();
    void painterDrawsTheSceneWithoutAWindow();
    void linesGiveTheImagesPixels_data();
    void linesGiveTheImagesPixels();
    void numbers();
    void heightNumbersAreRightAligned();
    void saturatedConversion_data();
    void saturatedConversion();
    void hugeDistanceStaysDefined();
    void savePicture();

private:
    QRgb pixel(int x, int y) const
    {
        return controlsOf(*m_window).scene->canvasImage().pixel(x, y);
    }

    std::unique_ptr<TfrmMain> m_window;
};

void TestScene::originFromMarker()
{
    QCOMPARE(QPoint(m_window->frame().origin.x(), m_window->frame().origin.y()), QPoint(67, 429));
}

void TestScene::distanceTicks_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("x");
    // 60.99999905 px each: one pixel short of a 61-px pitch from the first on.
    const int xs[] = {67, 127, 188, 249, 310, 371, 432, 493, 554, 615, 676};
    for (int k = 1; k <= 10; ++k)
        QTest::addRow("%d m", k * 50) << k << xs[k];
}

void TestScene::distanceTicks()
{
    QFETCH(int, x);
    const int y = 300; // between two height lines
    QCOMPARE(pixel(x, y), kGrid);
    QCOMPARE(pixel(x - 1, y), kBackground);
    QCOMPARE(pixel(x + 1, y), kBackground);
}

void TestScene::heightLines()
{
    // Ten grey lines a metre apart, 40 px, from the ground line up.
    int found = 0;
    const int x = 700;
    for (int y = 0; y < 429 - 1; ++y) {
        if (pixel(x, y) == kGrid) {
            ++found;
            QCOMPARE((429 - y) % 40, 0);
        } else {
            QCOMPARE(pixel(x, y), kBackground);
        }
    }
    QCOMPARE(found, 10);
}

void TestScene::axesAreThreePixelsWide_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("across");
    QTest::newRow("height axis") << QPoint(66, 200) << QPoint(1, 0);
    QTest::newRow("ground line") << QPoint(300, 428) << QPoint(0, 1);
}

void TestScene::axesAreThreePixelsWide()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, across);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pixel(start.x() + i * across.x(), start.y() + i * across.y()), kBlack);
    QCOMPARE(pixel(start.x() - across.x(), start.y() - across.y()), kBackground);
    QCOMPARE(pixel(start.x() + 3 * across.x(), start.y() + 3 * across.y()), kBackground);
}

void TestScene::drawSceneErasesTrails()
{
    Canvas& canvas = controlsOf(*m_window).scene->canvas();
    canvas.setPenColor(Qt::red);
    canvas.setPenWidth(4);
    canvas.moveTo({100, 100});
    canvas.lineTo({300, 300});
    QCOMPARE(pixel(200, 200), qRgb(255, 0, 0));

    m_window->DrawScene();
    QCOMPARE(pixel(200, 200), kBackground);
    QCOMPARE(canvas.penPos(), QPoint(67, 429));
}

void TestScene::painterDrawsTheSceneWithoutAWindow()
{
    // The background painted into a plain image, from a frame alone, is the
    // window's picture pixel for pixel; so is a trail drawn over both.
    const QImage& shown = controlsOf(*m_window).scene->canvasImage();
    QImage image(shown.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image, [](const QRect&) {});
    SceneGeometry::Frame frame;
    frame.origin = {67, 429};
    frame.xScale = SceneGeometry::defaultXScale();
    ScenePainter::drawBackground(canvas, frame, 50.0, QColor(kBackground));
    QCOMPARE(image, shown);

    ScenePainter::startTrail(canvas, frame, 6.0);
    ScenePainter::extendTrail(canvas, frame, 2, 100.0, 3.0);
    QCOMPARE(image.pixel(SceneGeometry::imageX(frame, 50.0), SceneGeometry::imageY(frame, 4.5)),
             ScenePainter::trailColour(2).rgb());
    // Never over the vertical axis.
    QCOMPARE(image.pixel(67, SceneGeometry::imageY(frame, 6.0)), kBlack);
}

void TestScene::linesGiveTheImagesPixels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("1×") << 1.0;
    QTest::newRow("zoomed 1,8") << 1.8;
    QTest::newRow("4K panel 3,6") << 3.6;
}

// The window keeps the picture as its lines and draws them where a repaint
// asks. Drawn a piece at a time, as ticks repaint it, they must give the
// pixels of an image drawn with the same calls, at every zoom.
void TestScene::linesGiveTheImagesPixels()
{
    QFETCH(double, ratio);
    const QSize size(737, 449);
    const auto draw = [](Canvas& canvas) {
        SceneGeometry::Frame frame;
        frame.origin = {67, 429};
        frame.xScale = SceneGeometry::defaultXScale();
        ScenePainter::drawBackground(canvas, frame, 50.0, QColor(kBackground));
        // A trail from high up across the grid, one along the ground line
        // and the axis, where its clip cuts the lines, and a ball at rest.
        for (const double h0 : {9.5, 0.1}) {
            ScenePainter::startTrail(canvas, frame, h0);
            for (double s = 0.0; s <= 320.0; s += 3.7)
                ScenePainter::extendTrail(canvas, frame, h0 > 1.0 ? 2 : 4, s,
                                          std::max(0.0, h0 - s * s / 12000.0));
        }
        ScenePainter::startTrail(canvas, frame, 3.0);
        ScenePainter::extendTrail(canvas, frame, 0, 0.0, 3.0);
    };
    const QRect device(0, 0, int(std::lround(size.width() * ratio)),
                       int(std::lround(size.height() * ratio)));
    QImage held(device.size(), QImage::Format_RGB32);
    held.fill(Qt::white);
    held.setDevicePixelRatio(ratio);
    Canvas onImage(held, [](const QRect&) {});
    draw(onImage);

    Canvas lines(size, ratio, [](const QRect&) {});
    draw(lines);
    QCOMPARE(lines.image(), held);

    QImage pieces(device.size(), QImage::Format_RGB32);
    pieces.fill(Qt::black);
    QPainter painter(&pieces);
    for (int y = 0; y < device.height(); y += 29)
        for (int x = 0; x < device.width(); x += 37) {
            const QRect piece(x, y, 37, 29);
            painter.setClipRect(piece);
            lines.paintPixels(painter, QRegion(piece));
        }
    painter.end();
    pieces.setDevicePixelRatio(ratio);
    QCOMPARE(pieces, held);
}

void TestScene::numbers()
{
    const auto& numbers = controlsOf(*m_window).scene->numbers();
    QStringList texts;
    for (const auto& number : numbers)
        texts << number.text;
    QCOMPARE(texts, QStringList({"0", "2", "4", "6", "8", "10", "50", "100", "150", "200", "250",
                                 "300", "350", "400", "450", "500"}));

    // Under the ground line, centred on their ticks.
    const QRect fifty = numbers[6].box;
    QCOMPARE(fifty.y(), 32 + 429 + 2);
    QVERIFY(std::abs(fifty.center().x() - (56 + 127)) <= 1);
}

void TestScene::heightNumbersAreRightAligned()
{
    const QRect eight = controlsOf(*m_window).scene->numbers()[4].box;
    const QRect ten = controlsOf(*m_window).scene->numbers()[5].box;
    QVERIFY(ten.x() < eight.x());
    // Both end 2 px left of the axis.
    QCOMPARE(ten.x() + ten.width(), 56 + 67 - 2);
    QCOMPARE(eight.x() + eight.width(), 56 + 67 - 2);
    // Centred on their heights: 8 m is 320 px above the ground line.
    QVERIFY(std::abs(eight.center().y() - (32 + 429 - 320)) <= 1);
}

void TestScene::saturatedConversion_data()
{
    using SceneGeometry::kPixelLimit;
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");
    QTest::newRow("positive fraction") << 2.99 << 2;
    QTest::newRow("negative fraction") << -2.99 << -2;
    QTest::newRow("beyond int") << 1e12 << kPixelLimit;
    QTest::newRow("far below int") << -1e300 << -kPixelLimit;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << kPixelLimit;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestScene::saturatedConversion()
{
    QFETCH(double, value);
    QFETCH(int, pixel);
    QCOMPARE(SceneGeometry::toPixel(value), pixel);
}

void TestScene::hugeDistanceStaysDefined()
{
    const SceneGeometry::Frame frame = m_window->frame();
    QCOMPARE(SceneGeometry::imageX(frame, 3e9), SceneGeometry::kPixelLimit);
    const QPoint ball = SceneGeometry::controlPos(frame, 1e300, 6.0, QSize(15, 15));
    QCOMPARE(ball, QPoint(SceneGeometry::kPixelLimit, 214));
    // Inside the picture nothing changes.
    QCOMPARE(SceneGeometry::imageX(frame, 500.0), 67 + 609);
}

void TestScene::savePicture()
{
    // For a person to look at: the scene as the window shows it.
    const QString path = QCoreApplication::applicationDirPath() + "/scene.png";
    QVERIFY(m_window->grab().save(path));
    qInfo("scene saved to %s", qPrintable(path));
}

ZORBALET_WINDOW_TEST_MAIN(TestScene)

#include "tst_scene.moc"
