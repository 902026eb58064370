// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "Main.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"

#include <QTest>

namespace {
const QRgb kOrange = qRgb(0xFF, 0x99, 0x00);
const QRgb kGrid = qRgb(0x80, 0x80, 0x80);

// True when the image is no more than a picture of half its size with every
// pixel doubled.
bool isPixelDoubled(const QImage& image)
{
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                image.pixel(x + 1, y + 1) != p)
                return false;
        }
    return true;
}
} // namespace

// Runs at a device pixel ratio of 2: the layout keeps its logical pixels,
// everything drawn uses the screen's full resolution.
class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutKeepsLogicalPixels();
    void sceneAtFullResolution();
    void trailAtFullResolution();
    void textAndCannonAreSharp_data();
    void textAndCannonAreSharp();

private:
    std::unique_ptr<TfrmMain> m_window;
};

void TestHiDpi::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech));
    m_window = std::make_unique<TfrmMain>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->devicePixelRatio(), 2.0);
}

void TestHiDpi::layoutKeepsLogicalPixels()
{
    QCOMPARE(m_window->size(), QSize(800, 600));
    QCOMPARE(controlsOf(*m_window).imgPaint->geometry(), QRect(56, 32, 737, 449));
    QCOMPARE(controlsOf(*m_window).scene->ballBox().topLeft(), QPoint(116, 214));
}

void TestHiDpi::sceneAtFullResolution()
{
    const QImage& image = controlsOf(*m_window).scene->canvasImage();
    QCOMPARE(image.size(), QSize(1474, 898));
    // The 50-m line at logical x 127 is two device pixels wide, centred on
    // device x 254.
    QCOMPARE(image.pixel(253, 600), kGrid);
    QCOMPARE(image.pixel(254, 600), kGrid);
    QVERIFY(image.pixel(252, 600) != kGrid);
    QVERIFY(image.pixel(255, 600) != kGrid);
}

void TestHiDpi::trailAtFullResolution()
{
    m_window->lesson().fire();
    while (controlsOf(*m_window).tmrMain->isActive())
        m_window->lesson().tick();
    QCOMPARE(controlsOf(*m_window).scene->ballBox().topLeft(), QPoint(386, 454));

    // Across the nearly level start of the trail: 4 logical pixels, 8 device.
    const QImage& image = controlsOf(*m_window).scene->canvasImage();
    const int x = 2 * (67 + 20);
    int run = 0;
    for (int y = 0; y < image.height(); ++y)
        run += image.pixel(x, y) == kOrange;
    QVERIFY2(run >= 7 && run <= 9, qPrintable(QString::number(run)));

    const QString path = QCoreApplication::applicationDirPath() + "/landed-2x.png";
    QVERIFY(m_window->grab().save(path));
    qInfo("window saved to %s", qPrintable(path));
}

void TestHiDpi::textAndCannonAreSharp_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("cannon") << "scene";
    QTest::newRow("height text") << "lblH0";
    QTest::newRow("range text") << "lblDolet";
}

void TestHiDpi::textAndCannonAreSharp()
{
    QFETCH(QString, control);
    auto* widget = m_window->findChild<QWidget*>(control);
    // The cannon is drawn on the scene, in its own box.
    const QRect area = control == QLatin1String("scene") ? controlsOf(*m_window).scene->cannonBox()
                                                         : widget->rect();
    const QPixmap shown = widget->grab(area);
    QCOMPARE(shown.size(), area.size() * 2);
    QVERIFY(!isPixelDoubled(shown.toImage()));
}

ZORBALET_WINDOW_TEST_MAIN(TestHiDpi)

#include "tst_hidpi.moc"
