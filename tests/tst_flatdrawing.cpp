// SPDX-License-Identifier: GPL-3.0-or-later
// The program draws its own SVG pictures without Qt's SVG library; they must
// come out exactly as that library paints them, and whatever the reader does
// not draw must be refused rather than left out.
#include "scene/FlatDrawing.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

const QColor kBackground(0xf7, 0xf7, 0xef);

QImage painted(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// Both drawings at once, on the same background, at bounds; under a clip
// when one is given, as a repaint of a part of the window draws.
void compareWithQt(const QByteArray& svg, const QRectF& bounds, const QRect& clip = {})
{
    const FlatDrawing ours(svg);
    QSvgRenderer qts(svg);
    QVERIFY(ours.isValid());
    QVERIFY(qts.isValid());
    QCOMPARE(ours.defaultSize(), qts.defaultSize());
    // With room for what antialiasing spills past the bounds.
    const QSize size(int(std::ceil(bounds.right())) + 2, int(std::ceil(bounds.bottom())) + 2);
    const auto clipped = [&](const std::function<void(QPainter&)>& render) {
        return painted(size, [&](QPainter& p) {
            if (!clip.isNull())
                p.setClipRect(clip);
            render(p);
        });
    };
    const QImage expected = clipped([&](QPainter& p) { qts.render(&p, bounds); });
    const QImage actual = clipped([&](QPainter& p) { ours.render(&p, bounds); });
    QCOMPARE(actual, expected);
    if (clip.isNull())
        QVERIFY(expected != painted(size, [](QPainter&) {}));
}

// The program's cannon, as the file in its resources holds it; empty when
// the file cannot be read.
QByteArray cannonSvg()
{
    QFile file(QFINDTESTDATA("../res/images/cannon.svg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFlatDrawing : public QObject
{
    Q_OBJECT

private slots:
    void cannonAsQtPaintsIt_data();
    void cannonAsQtPaintsIt();
    void partOfTheCannonAsQtPaintsIt_data();
    void partOfTheCannonAsQtPaintsIt();
    void readsWhatItDraws_data();
    void readsWhatItDraws();
};

void TestFlatDrawing::cannonAsQtPaintsIt_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("at");
    for (const double zoom : {1.0, 1.25, 1.5, 1.8, 2.0, 2.7, 3.6}) {
        for (const QPointF at : {QPointF(0, 0), QPointF(7, 3), QPointF(2.5, 0.25)})
            QTest::addRow("×%g at (%g, %g)", zoom, at.x(), at.y()) << zoom << at;
    }
}

void TestFlatDrawing::cannonAsQtPaintsIt()
{
    QFETCH(double, zoom);
    QFETCH(QPointF, at);
    const QByteArray svg = cannonSvg();
    QVERIFY(!svg.isEmpty());
    compareWithQt(svg, QRectF(at, QSizeF(FlatDrawing(svg).defaultSize()) * zoom));
}

void TestFlatDrawing::partOfTheCannonAsQtPaintsIt_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRect>("clip");
    // A ball's box moved across the drawing, a strip, single pixels: each
    // reaches some shapes and only the edges of others.
    for (const double zoom : {1.0, 1.8, 3.6}) {
        QTest::addRow("×%g, a ball's box", zoom) << zoom << QRect(QPoint(40, 0), QSize(20, 20));
        QTest::addRow("×%g, a strip", zoom) << zoom << QRect(QPoint(0, 30), QSize(200, 3));
        QTest::addRow("×%g, one pixel", zoom) << zoom << QRect(QPoint(21, 17), QSize(1, 1));
    }
}

// A repaint of a part of the cannon leaves out the shapes it does not reach:
// what it draws must still equal the whole drawing under that clip.
void TestFlatDrawing::partOfTheCannonAsQtPaintsIt()
{
    QFETCH(double, zoom);
    QFETCH(QRect, clip);
    const QByteArray svg = cannonSvg();
    QVERIFY(!svg.isEmpty());
    const QRectF bounds(QPointF(2.5, 0.25), QSizeF(FlatDrawing(svg).defaultSize()) * zoom);
    for (int step = 0; step < 6; ++step) {
        const QRect moved = clip.translated(QPoint(step * 7, step * 5) * zoom);
        if (!bounds.intersects(moved))
            break;
        compareWithQt(svg, bounds, moved);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestFlatDrawing::readsWhatItDraws_data()
{
    QTest::addColumn<QByteArray>("shapes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a polygon") << QByteArray(R"(<polygon fill="#B85E14" points="1,1 9,2 5,8"/>)")
                               << true;
    QTest::newRow("a path of lines, closed twice")
        << QByteArray(R"(<path fill="#000" d="M1,1 L9,1 L9,9 Z M3,3 L7,3 7,7 3,7 Z"/>)") << true;
    QTest::newRow("points after a move are lines")
        << QByteArray(R"(<path fill="#F08020" d="M1 1 9 1 9 9Z"/>)") << true;
    QTest::newRow("signs separate numbers")
        << QByteArray(R"(<polygon fill="red" points="1-0 9.5-0.5 5,8.25"/>)") << true;
    QTest::newRow("black unless filled otherwise")
        << QByteArray(R"(<polygon points="1,1 9,2 5,8"/>)") << true;
    QTest::newRow("a shape filled with nothing is left out")
        << QByteArray(R"(<polygon fill="none" points="1,1 9,2 5,8"/><title>t</title>)"
                      R"(<polygon fill="blue" points="2,2 8,2 5,6"/>)")
        << true;
    QTest::newRow("a circle") << QByteArray(R"(<circle cx="5" cy="5" r="3"/>)") << false;
    QTest::newRow("a group") << QByteArray(R"(<g><polygon points="1,1 9,2 5,8"/></g>)") << false;
    QTest::newRow("a curve") << QByteArray(R"(<path d="M1,1 C2,2 3,3 4,4 Z"/>)") << false;
    QTest::newRow("a relative line") << QByteArray(R"(<path d="M1,1 l2,2 Z"/>)") << false;
    QTest::newRow("a stroke") << QByteArray(R"(<polygon stroke="red" points="1,1 9,2 5,8"/>)")
                              << false;
    QTest::newRow("a transform") << QByteArray(
                                        R"x(<polygon transform="scale(2)" points="1,1 9,2 5,8"/>)x")
                                 << false;
    QTest::newRow("an odd number of coordinates")
        << QByteArray(R"(<polygon points="1,1 9,2 5"/>)") << false;
    QTest::newRow("a colour that is none")
        << QByteArray(R"(<polygon fill="#12" points="1,1 9,2 5,8"/>)") << false;
    QTest::newRow("a broken file") << QByteArray(R"(<polygon points="1,1 9,2 5,8">)") << false;
}

void TestFlatDrawing::readsWhatItDraws()
{
    QFETCH(QByteArray, shapes);
    QFETCH(bool, valid);
    const QByteArray svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10px" viewBox="0 0 10 10">)" +
        shapes + "</svg>";
    QCOMPARE(FlatDrawing(svg).isValid(), valid);
    if (valid)
        compareWithQt(svg, QRectF(1.5, 2.25, 18, 18));
}

QTEST_GUILESS_MAIN(TestFlatDrawing)
#include "tst_flatdrawing.moc"
