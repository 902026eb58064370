// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on an interactive panel, with no mouse and no keyboard: a tap
// presses what it lands on, a finger drags a thumb, and a long press on the
// scene opens the menu that holds every view. At 1× and at the 4K fit.
#include "FormControls.h"
#include "Main.h"
#include "ShownInBackdrop.h"
#include "SliderThumb.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"
#include "platform/ZoomLayout.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <utility>
#include <vector>

namespace {
using Shown = ShownInBackdrop;
} // namespace

class TestTouch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tapPressesWhatItLandsOn_data();
    void tapPressesWhatItLandsOn();
    void fingerDragsTheThumb_data();
    void fingerDragsTheThumb();
    void longPressOpensTheMenu_data();
    void longPressOpensTheMenu();
    void targetsFitAFinger_data();
    void targetsFitAFinger();

private:
    void tap(QWindow* window, QPoint point);
    QPointingDevice* m_finger = nullptr;
};

void TestTouch::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech));
    m_finger = QTest::createTouchDevice();
}

void TestTouch::cleanupTestCase()
{
    // The test made it, and registering it gave it to no one.
    delete m_finger;
}

void TestTouch::tap(QWindow* window, QPoint point)
{
    QTest::touchEvent(window, m_finger).press(0, point, window);
    QTest::touchEvent(window, m_finger).release(0, point, window);
}

namespace {
void zooms_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("k");
    QTest::newRow("1x") << QSize(1280, 1024) << 1.0;
    QTest::newRow("3840x2160 at 3,6") << QSize(3840, 2160) << 3.6;
}
} // namespace

void TestTouch::tapPressesWhatItLandsOn_data()
{
    zooms_data();
}

// A tap on Vystřelit fires, one on the loudspeaker plays the explanation
// and one on the close glyph ends the program.
void TestTouch::tapPressesWhatItLandsOn()
{
    QFETCH(QSize, screen);
    QFETCH(double, k);
    Shown shown(screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(k);
    QWindow* window = shown.back.windowHandle();
    const FormControls& c = shown.controls();

    tap(window, shown.seen(c.btnHodit, c.btnHodit->rect().center()));
    QCOMPARE(shown.main->lesson().shot().state(), ShotState::Flying);

    QSignalSpy loudspeaker(c.imgVyklad, &THoverImage::click);
    tap(window, shown.seen(c.imgVyklad, c.imgVyklad->rect().center()));
    QCOMPARE(loudspeaker.size(), 1);

    QSignalSpy closed(c.Image2, &PictureControl::clicked);
    tap(window, shown.seen(c.Image2, c.Image2->rect().center()));
    QCOMPARE(closed.size(), 1);
}

void TestTouch::fingerDragsTheThumb_data()
{
    zooms_data();
}

// The thumb stays under the finger: 40 px at 1× are 40k px zoomed.
void TestTouch::fingerDragsTheThumb()
{
    QFETCH(QSize, screen);
    QFETCH(double, k);
    Shown shown(screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(k);
    QWindow* window = shown.back.windowHandle();
    QSlider* h0 = shown.controls().trbH0;
    const int start = h0->value();
    const QRect before = thumb(h0);
    const QPoint grip = shown.seen(h0, before.center());
    const int pixels = int(std::lround(40 * k));
    QTest::touchEvent(window, m_finger).press(0, grip, window);
    for (int step = 1; step <= 4; ++step)
        QTest::touchEvent(window, m_finger).move(0, grip + QPoint(pixels * step / 4, 0), window);
    QTest::touchEvent(window, m_finger).release(0, grip + QPoint(pixels, 0), window);
    const double stepWidth = double(h0->width() - before.width()) / (h0->maximum() - h0->minimum());
    const int moved = thumb(h0).left() - before.left();
    QVERIFY2(h0->value() > start, "the drag did not move the slider");
    QVERIFY2(std::abs(moved - pixels) <= std::max(1.0, stepWidth),
             qPrintable(QStringLiteral("the thumb moved %1 px for %2 px of the finger")
                            .arg(moved)
                            .arg(pixels)));
}

void TestTouch::longPressOpensTheMenu_data()
{
    zooms_data();
}

// A finger held on the scene opens the menu a right click opens; a tap on
// Výpočet there turns the worked solution on. A short tap opens nothing.
void TestTouch::longPressOpensTheMenu()
{
    QFETCH(QSize, screen);
    QFETCH(double, k);
    Shown shown(screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(k);
    QWindow* window = shown.back.windowHandle();
    QWidget* picture = shown.controls().imgPaint;
    const QPoint onScene = shown.seen(picture, QPoint(picture->width() / 2, picture->height() / 3));

    tap(window, onScene);
    QTest::qWait(1200);
    QVERIFY(!QApplication::activePopupWidget());

    QTest::touchEvent(window, m_finger).press(0, onScene, window);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), 3000);
    QTest::touchEvent(window, m_finger).release(0, onScene, window);
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu && menu->isVisible());
    QAction* solution = nullptr;
    for (QAction* item : menu->actions())
        if (item->text() == QStringLiteral("Výpočet"))
            solution = item;
    QVERIFY(solution);
    QVERIFY(!solution->isChecked());
    QWindow* popup = menu->windowHandle();
    tap(popup, menu->actionGeometry(solution).center());
    QTRY_VERIFY(solution->isChecked());
    QVERIFY(!menu || !menu->isVisible());
}

void TestTouch::targetsFitAFinger_data()
{
    QTest::addColumn<double>("inches");
    QTest::newRow("65-inch panel") << 65.0;
    QTest::newRow("75-inch panel") << 75.0;
    QTest::newRow("86-inch panel") << 86.0;
}

// Fitted to a 3840×2160 panel (k = 3,6), everything a finger presses or
// drags is at least 9 mm across, the small glyphs and the thumbs included.
void TestTouch::targetsFitAFinger()
{
    QFETCH(double, inches);
    constexpr double kFingerMm = 9.0;
    Shown shown(QSize(3840, 2160));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(3.6);
    // A 16:9 panel's width over its 3840 pixels.
    const double mmPerPixel = inches * 25.4 * 16.0 / std::hypot(16.0, 9.0) / 3840.0;
    const FormControls& c = shown.controls();
    std::vector<std::pair<QString, QSize>> targets;
    for (QWidget* control :
         std::initializer_list<QWidget*>{c.btnHodit, c.btnPauza, c.btnReset, c.imgVyklad, c.Image2})
        targets.emplace_back(control->objectName(), control->size());
    for (QSlider* slider : {c.trbH0, c.trbV0, c.trbG, c.trbRychlost})
        targets.emplace_back(slider->objectName() + QStringLiteral(" thumb"), thumb(slider).size());
    for (const auto& [name, size] : targets) {
        const double mm = std::min(size.width(), size.height()) * mmPerPixel;
        QVERIFY2(mm >= kFingerMm, qPrintable(QStringLiteral("%1: %2 mm").arg(name).arg(mm)));
    }
}

ZORBALET_WINDOW_TEST_MAIN(TestTouch)
#include "tst_touch.moc"
