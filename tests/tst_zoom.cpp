// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "Main.h"
#include "PixelCount.h"
#include "ShotTableWindow.h"
#include "ShownInBackdrop.h"
#include "SliderThumb.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"
#include "platform/ProgramLanguage.h"
#include "platform/ZoomLayout.h"
#include "scene/ZoomRule.h"
#include "views/DragView.h"
#include "views/TeachingViews.h"
#include "views/TrailProbeView.h"
#include "views/VelocityView.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {
const QRgb kGrid = qRgb(0x80, 0x80, 0x80);
const QRgb kOrange = qRgb(0xFF, 0x99, 0x00);

// The screen a zoom is fitted to: a 4K panel beyond 1920×1080's 1,8.
QSize screenFor(double k)
{
    return k > 1.8 ? QSize(3840, 2160) : QSize(1920, 1080);
}

int scaled(int base, double k)
{
    return int(std::lround(base * k));
}

using Shown = ShownInBackdrop;

// How many of a widget's pixels its paint events have reached.
class RepaintedArea : public QObject
{
public:
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += qint64(rect.width()) * rect.height();
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// The projector zoom: the whole window at k times its size, the scene drawn
// at full resolution, input landing where it is seen, the shots going on.
class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void fitKeyTogglesBack();
    void gridAtScaledPositions_data();
    void gridAtScaledPositions();
    void trailScalesItsWidth_data();
    void trailScalesItsWidth();
    void screenReadersFindTheBallScaled_data();
    void screenReadersFindTheBallScaled();
    void clickAtScaledButtonFires_data();
    void clickAtScaledButtonFires();
    void pointerWorksWhereSeen_data();
    void pointerWorksWhereSeen();
    void probeReadsWhereSeen_data();
    void probeReadsWhereSeen();
    void shotTableZoomsWithTheWindow_data();
    void shotTableZoomsWithTheWindow();
    void popupsZoomWithTheWindow_data();
    void textFitsItsPlace_data();
    void textFitsItsPlace();
    void popupsZoomWithTheWindow();
    void zoomDuringFlightLandsOnItsTick_data();
    void zoomDuringFlightLandsOnItsTick();
    void ticksRepaintWhatChangedZoomed_data();
    void ticksRepaintWhatChangedZoomed();
    void backAtOneIsUnchanged();
    void titleIsDrawnSharp_data();
    void titleIsDrawnSharp();
};

void TestZoom::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech));
}

void TestZoom::windowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("asked");
    QTest::addColumn<QRect>("window");
    QTest::newRow("1920x1080 at 1,5") << QSize(1920, 1080) << 1.5 << QRect(360, 90, 1200, 900);
    QTest::newRow("1920x1080 at 1,8, the fit")
        << QSize(1920, 1080) << 1.8 << QRect(240, 0, 1440, 1080);
    QTest::newRow("3840x2160 at 3,6, the fit on a 4K panel")
        << QSize(3840, 2160) << 3.6 << QRect(480, 0, 2880, 2160);
    QTest::newRow("1024x768 at 1,5: held at the fit, 1,28")
        << QSize(1024, 768) << 1.5 << QRect(0, 0, 1024, 768);
    QTest::newRow("1024x768 at 1,8: held at the fit")
        << QSize(1024, 768) << 1.8 << QRect(0, 0, 1024, 768);
    QTest::newRow("640x480 at 1,8: stays at 1") << QSize(640, 480) << 1.8 << QRect(0, 0, 800, 600);
}

void TestZoom::windowFitsTheScreen()
{
    QFETCH(QSize, area);
    QFETCH(double, asked);
    Shown shown(area);
    shown.main->setZoom(asked);
    QTEST(shown.main->geometry(), "window");
}

void TestZoom::fitKeyTogglesBack()
{
    Shown shown(QSize(1920, 1080));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    QCOMPARE(shown.main->geometry(), QRect(560, 240, 800, 600));
    QTest::keyClick(shown.main, Qt::Key_F11);
    QCOMPARE(shown.main->geometry(), QRect(240, 0, 1440, 1080));
    QTest::keyClick(shown.main, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(shown.main->zoom(), 1.75);
    QTest::keyClick(shown.main, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(shown.main->zoom(), 1.8);
    // Ctrl+=, the same key without Shift on a US layout, zooms in too.
    QTest::keyClick(shown.main, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(shown.main, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(shown.main->zoom(), 1.8);
    QTest::keyClick(shown.main, Qt::Key_F11);
    QCOMPARE(shown.main->geometry(), QRect(560, 240, 800, 600));
}

void TestZoom::gridAtScaledPositions_data()
{
    QTest::addColumn<double>("k");
    QTest::newRow("1,5") << 1.5;
    QTest::newRow("1,8") << 1.8;
    QTest::newRow("3,6, a 4K panel") << 3.6;
}

void TestZoom::gridAtScaledPositions()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    shown.main->setZoom(k);
    const QImage& image = shown.controls().scene->canvasImage();
    QCOMPARE(image.size(), QSize(scaled(737, k), scaled(449, k)));
    // The 50-m line at 1× column 127 and the 5-m line at row 229, each
    // found within a device pixel of k times its place, equally thick.
    const auto gridNear = [&](int x, int y) {
        for (int d = -1; d <= 1; ++d)
            if (image.pixel(x + d, y) == kGrid || image.pixel(x, y + d) == kGrid)
                return true;
        return false;
    };
    const int row = scaled(300, k); // between the 2-m and 3-m lines' rows, m above ground
    QVERIFY(gridNear(scaled(127, k), row));
    QVERIFY(gridNear(scaled(400, k), scaled(229, k)));
    int thickness = 0;
    for (int x = scaled(127, k) - 3; x <= scaled(127, k) + 3; ++x)
        thickness += image.pixel(x, row) == kGrid;
    QCOMPARE(thickness, scaled(1, k));
}

void TestZoom::screenReadersFindTheBallScaled_data()
{
    gridAtScaledPositions_data();
}

// The ball and the cannon are drawn, so the zoom reaches what screen readers
// are told of them only through the window: each is where it is seen.
void TestZoom::screenReadersFindTheBallScaled()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    shown.main->setZoom(k);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(shown.main);
    for (const auto& [name, box] :
         {std::pair{QStringLiteral("Koule"), shown.controls().scene->ballBox()},
          std::pair{QStringLiteral("Dělo"), shown.controls().scene->cannonBox()}}) {
        QAccessibleInterface* part = nullptr;
        for (int i = 0; i < window->childCount(); ++i) {
            if (window->child(i)->text(QAccessible::Name) == name)
                part = window->child(i);
        }
        QVERIFY2(part, qPrintable(name));
        const QRect seen = ZoomRule::rect(box, k);
        QCOMPARE(part->rect(), QRect(shown.main->mapToGlobal(seen.topLeft()), seen.size()));
    }
}

void TestZoom::trailScalesItsWidth_data()
{
    gridAtScaledPositions_data();
}

void TestZoom::trailScalesItsWidth()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    shown.main->setZoom(k);
    shown.main->lesson().fire();
    shown.flyUntilLanded();
    // Across the nearly level start of the trail: 4 px at 1×, 4k at k.
    const QImage& image = shown.controls().scene->canvasImage();
    const int x = scaled(67 + 20, k);
    int run = 0;
    for (int y = 0; y < image.height(); ++y)
        run += image.pixel(x, y) == kOrange;
    QVERIFY2(std::abs(run - 4 * k) <= 1.0, qPrintable(QString::number(run)));
}

void TestZoom::clickAtScaledButtonFires_data()
{
    gridAtScaledPositions_data();
}

void TestZoom::clickAtScaledButtonFires()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(k);
    // Where "Vystřelit" is seen: its 1× centre, k times as far into the
    // window. The click goes in through the screen, as a user's does.
    QPushButton* fire = shown.controls().btnHodit;
    const QPoint seen =
        shown.main->pos() + ZoomLayout::fromBase(shown.main, ZoomLayout::geometry(fire).center());
    QTest::mouseClick(shown.back.windowHandle(), Qt::LeftButton, {}, seen);
    QCOMPARE(shown.main->lesson().shot().state(), ShotState::Flying);
}

void TestZoom::pointerWorksWhereSeen_data()
{
    gridAtScaledPositions_data();
}

// A thumb dragged and the loudspeaker hovered where the user sees them: the
// events go in through the one window, as the pointer's do.
void TestZoom::pointerWorksWhereSeen()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(k);
    QWindow* window = shown.back.windowHandle();

    // The thumb stays under the pointer: 40 px at 1× are 40k px zoomed.
    QSlider* speed = shown.controls().trbV0;
    const int start = speed->value();
    const QRect before = thumb(speed);
    const QPoint grip = shown.seen(speed, before.center());
    const int pixels = scaled(40, k);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(pixels, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(pixels, 0));
    QVERIFY2(speed->value() > start, "the drag did not move the slider");
    const double stepWidth =
        double(speed->width() - before.width()) / (speed->maximum() - speed->minimum());
    const int moved = thumb(speed).left() - before.left();
    QVERIFY2(std::abs(moved - pixels) <= std::max(1.0, stepWidth),
             qPrintable(QStringLiteral("the thumb moved %1 px for %2 px of the pointer")
                            .arg(moved)
                            .arg(pixels)));

    // The loudspeaker turns red under the pointer and black again beside it.
    QWidget* loudspeaker = shown.controls().imgVyklad;
    const auto redPixels = [&] { return pixelsOf(loudspeaker->grab().toImage(), 0xFF0000); };
    QCOMPARE(redPixels(), 0);
    const QPoint centre = shown.seen(loudspeaker, loudspeaker->rect().center());
    QTest::mouseMove(window, centre);
    QTRY_VERIFY(redPixels() > 0);
    QTest::mouseMove(window, centre - QPoint(loudspeaker->width(), 0));
    QTRY_COMPARE(redPixels(), 0);
}

void TestZoom::probeReadsWhereSeen_data()
{
    QTest::addColumn<double>("k");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.25x") << 1.25;
    QTest::newRow("1.8x") << 1.8;
}

// The probe reads the trail where the pointer is seen on it: x = 100 m of the
// default trail, k times its base place, is read as 0,5 s, and a click there
// pins it.
void TestZoom::probeReadsWhereSeen()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(k);
    shown.main->lesson().fire();
    shown.flyUntilLanded();
    shown.main->findChild<QAction*>(QStringLiteral("actMereni"))->trigger();
    auto* probe = shown.main->findChild<TrailProbeView*>();
    QVERIFY(probe);
    const QPointF base = SceneGeometry::imagePoint(shown.main->frame(), 100.0, 6.0 - 4.9 * 0.25);
    QWidget* picture = shown.controls().imgPaint;
    const QPoint seen = picture->mapTo(&shown.back, (base * k).toPoint());
    QWindow* window = shown.back.windowHandle();
    QTest::mouseMove(window, seen);
    QTRY_VERIFY(probe->hovered());
    // A pixel of the pointer is 1/(244k) s of the flight.
    QVERIFY2(std::abs(probe->hovered()->reading.t - 0.5) < 0.005,
             qPrintable(QString::number(probe->hovered()->reading.t)));
    QTest::mouseClick(window, Qt::LeftButton, {}, seen);
    QCOMPARE(probe->pins().size(), 1);
}

// The table of shots, a window of its own, grows with the simulation: its
// text, rows and swatches; and comes back to exactly its size at 1×.
void TestZoom::shotTableZoomsWithTheWindow_data()
{
    QTest::addColumn<double>("k");
    QTest::newRow("1,8") << 1.8;
    QTest::newRow("3,6, a 4K panel") << 3.6;
}

void TestZoom::shotTableZoomsWithTheWindow()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->lesson().fire();
    shown.flyUntilLanded();
    shown.main->findChild<QAction*>(QStringLiteral("actTabulka"))->trigger();
    auto* table = shown.main->findChild<ShotTableWindow*>();
    QVERIFY(table);
    QTableView* view = table->view();
    const QSize size = table->size();
    const QFont font = view->font();
    const int row = view->rowHeight(0);
    const int swatch = view->columnWidth(1);
    const auto textHeight = [&] { return QFontMetrics(view->font()).height(); };
    const int text = textHeight();

    shown.main->setZoom(k);
    QCOMPARE(view->rowHeight(0), scaled(row, k));
    QCOMPARE(view->columnWidth(1), scaled(swatch, k));
    QVERIFY2(
        std::abs(textHeight() - k * text) <= 2.0,
        qPrintable(QStringLiteral("text %1 px high, at 1× %2 px").arg(textHeight()).arg(text)));
    QVERIFY(view->rowHeight(0) >= textHeight());
    QVERIFY(table->width() > 1.5 * size.width());
    QVERIFY(table->height() > 1.5 * size.height());

    shown.main->setZoom(1.0);
    QCOMPARE(view->font(), font);
    QCOMPARE(view->rowHeight(0), row);
    QCOMPARE(view->columnWidth(1), swatch);
    QCOMPARE(table->size(), size);
}

void TestZoom::popupsZoomWithTheWindow_data()
{
    QTest::addColumn<double>("k");
    QTest::newRow("1×") << 1.0;
    QTest::newRow("1,5") << 1.5;
    QTest::newRow("1,8") << 1.8;
    QTest::newRow("3,6, a 4K panel") << 3.6;
}

// The context menu and the table's question open as windows of their own,
// and read as large as the zoomed window they come from.
void TestZoom::popupsZoomWithTheWindow()
{
    QFETCH(double, k);
    const int plain =
        QFontInfo(QApplication::font(static_cast<const QWidget*>(nullptr))).pixelSize();
    const auto near = [&](const QWidget* popup) {
        const int pixels = QFontInfo(popup->font()).pixelSize();
        return std::abs(pixels - plain * k) <= 1.0;
    };
    Shown shown(screenFor(k));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(k);

    QTest::keyClick(shown.main, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QVERIFY2(near(menu), qPrintable(QString::number(QFontInfo(menu->font()).pixelSize())));
    menu->close();

    shown.main->findChild<QAction*>(QStringLiteral("actTabulka"))->trigger();
    auto* table = shown.main->findChild<ShotTableWindow*>();
    QVERIFY(table);
    bool zoomed = false;
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        zoomed = near(box);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Ponechat"))
                button->click();
    });
    table->findChild<QPushButton*>(QStringLiteral("btnVymazat"))->setEnabled(true);
    QTest::mouseClick(table->findChild<QPushButton*>(QStringLiteral("btnVymazat")), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(zoomed);
}

void TestZoom::textFitsItsPlace_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<double>("k");
    for (const double k : {1.0, 1.25, 1.5, 1.6, 1.75, 1.8, 3.6})
        QTest::addRow("Czech %s", qPrintable(QString::number(k))) << Language::Czech << k;
    for (const Language language : {Language::Slovak, Language::English})
        for (const double k : {1.0, 1.8, 3.6})
            QTest::addRow("%s %s", qPrintable(Languages::code(language)),
                          qPrintable(QString::number(k)))
                << language << k;
}

// Every label's and button's text, and every item of the context menu, has
// room for all its letters at every zoom and in every language; the boxes
// drawn on the picture stay inside it.
void TestZoom::textFitsItsPlace()
{
    QFETCH(Language, language);
    QFETCH(double, k);
    ProgramLanguage::set(language);
    const auto czechAgain = qScopeGuard([] { ProgramLanguage::set(Language::Czech); });
    Shown shown(screenFor(k));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(k);
    // Every view on, over a shot flown with air resistance.
    for (const char* view : {"actVypocet", "actZnacky", "actRychlost", "actOdpor"})
        shown.main->findChild<QAction*>(QLatin1String(view))->trigger();
    shown.main->lesson().fire();
    shown.flyUntilLanded();
    const QRect picture(QPoint(), shown.controls().scene->pictureArea().size());
    const auto& teaching = *shown.main->findChild<TeachingViews*>();
    const auto& drag = *shown.main->findChild<DragView*>();
    for (const std::optional<QRect>& box :
         {teaching.solutionRect(), teaching.legendRect(), drag.legendRect(), drag.rangeRect(),
          shown.main->findChild<VelocityView*>()->legendRect()}) {
        QVERIFY(box);
        QVERIFY2(picture.contains(*box), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                        .arg(box->x())
                                                        .arg(box->y())
                                                        .arg(box->width())
                                                        .arg(box->height())));
    }
    QStringList clipped;
    // No two of the form's texts run into each other, but for the subscripts,
    // which the form sets into their words.
    // The worked solution's words for screen readers lie under the panel
    // that the picture draws, and show none of their own.
    QList<QLabel*> labels = shown.main->findChildren<QLabel*>();
    labels.removeIf([](const QLabel* label) { return label->objectName() == u"lblVypocet"; });
    for (const QLabel* one : labels) {
        for (const QLabel* other : labels) {
            if (one >= other || !one->isVisible() || !other->isVisible() || one->text().isEmpty() ||
                other->text().isEmpty() || one->wordWrap() || other->wordWrap())
                continue;
            const QSet<QString> pair{one->objectName(), other->objectName()};
            const bool subscript = pair == QSet<QString>{"Label4", "Label7"} ||
                                   pair == QSet<QString>{"Label5", "Label8"} ||
                                   pair == QSet<QString>{"lblG", "lblGindex"};
            if (!subscript && one->geometry().intersects(other->geometry()))
                clipped << QStringLiteral("%1 '%2' runs into %3 '%4'")
                               .arg(one->objectName(), one->text(), other->objectName(),
                                    other->text());
        }
    }
    for (const QLabel* label : labels) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            label->width() == 0)
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->contentsRect().width())
            clipped << QStringLiteral("%1 '%2': %3 px in %4")
                           .arg(label->objectName(), label->text())
                           .arg(needed)
                           .arg(label->contentsRect().width());
    }
    for (const QPushButton* button : shown.main->findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const int needed = button->fontMetrics().horizontalAdvance(button->text());
        if (needed > button->width() - 4)
            clipped << QStringLiteral("%1 '%2': %3 px in %4")
                           .arg(button->objectName(), button->text())
                           .arg(needed)
                           .arg(button->width());
    }
    // Zoomed, a subscript or exponent starts where the word it belongs to
    // ends (at 1× the form stays exactly as it was designed).
    const auto textEnd = [](const QLabel* word) {
        return word->x() + word->contentsRect().left() +
               word->fontMetrics().horizontalAdvance(word->text());
    };
    for (const auto& [word, index] : {std::pair{"Label4", "Label7"}, std::pair{"Label5", "Label8"},
                                      std::pair{"lblG", "lblGindex"}}) {
        const auto* before = shown.main->findChild<QLabel*>(QLatin1String(word));
        const auto* after = shown.main->findChild<QLabel*>(QLatin1String(index));
        if ((k != 1.0 || language != Language::Czech) && after->x() < textEnd(before))
            clipped
                << QStringLiteral("%1 touches %2").arg(QLatin1String(index), QLatin1String(word));
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));

    QTest::keyClick(shown.main, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QRect item = menu->actionGeometry(action);
        const int needed = menu->fontMetrics().horizontalAdvance(action->text().remove(u'&'));
        if (needed > item.width())
            clipped << QStringLiteral("menu '%1'").arg(action->text());
    }
    menu->close();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestZoom::zoomDuringFlightLandsOnItsTick_data()
{
    gridAtScaledPositions_data();
}

void TestZoom::zoomDuringFlightLandsOnItsTick()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    shown.main->lesson().fire();
    Shot alone = shown.main->lesson().shot();
    int ticks = 1;
    while (!alone.tick().landed)
        ++ticks;

    for (int i = 0; i < ticks / 2; ++i)
        shown.main->lesson().tick();
    shown.main->setZoom(k);
    int flown = ticks / 2;
    while (shown.controls().tmrMain->isActive()) {
        shown.main->lesson().tick();
        ++flown;
    }
    QCOMPARE(flown, ticks);
    // The ball lies where it lies at 1×, k times as far in.
    SceneView* scene = shown.controls().scene;
    QCOMPARE(scene->ballBox().topLeft(), QPoint(386, 454));
    // Drawn there: black at the centre of the ball's shown box.
    const QPoint centre(scaled(386 + 7, k), scaled(454 + 7, k));
    QCOMPARE(QColor(scene->grab(QRect(centre, QSize(1, 1))).toImage().pixel(0, 0)),
             QColor(Qt::black));
    // Both halves of the trail are on the picture, the later at k.
    const QImage& image = shown.controls().scene->canvasImage();
    const QPoint landing(scaled(386 - 56 + 5, k), scaled(454 - 32, k));
    bool trailNear = false;
    for (int d = -12; d <= 0 && !trailNear; ++d)
        trailNear = image.pixel(landing.x() + d, landing.y()) == kOrange;
    QVERIFY(trailNear);
}

void TestZoom::ticksRepaintWhatChangedZoomed_data()
{
    shotTableZoomsWithTheWindow_data();
}

// Zoomed, a tick with every view on still repaints only what it changed,
// and the screen after those partial repaints is the scene drawn afresh: a
// patch short of what moved at k would leave a stale arrow or ball behind,
// and one that grew with k more than the picture did would cost the panel.
// The cannon's edge drawn at a fractional zoom may round a shade apart from
// the same edge drawn whole; anything left behind differs by far more.
void TestZoom::ticksRepaintWhatChangedZoomed()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->setZoom(k);
    for (const char* name : {"actVypocet", "actVolnyPad", "actZnacky", "actRychlost", "actOdpor"})
        shown.main->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    const QWidget* picture = shown.controls().imgPaint;
    const QRect scene(picture->mapTo(shown.main, QPoint(0, 0)), picture->size());
    // Fusion draws the speed selector's tick marks from a cache that may
    // differ between the screen and a fresh drawing, and the title's letters,
    // which reach into the picture's top rows, are shaded by the font
    // engine's own cache: both are left out.
    QRegion unstable;
    for (const QWidget* control : {static_cast<const QWidget*>(shown.controls().trbRychlost),
                                   shown.main->findChild<const QWidget*>(QStringLiteral("Image3"))})
        unstable +=
            QRect(control->mapTo(shown.main, QPoint(0, 0)) - scene.topLeft(), control->size());
    const auto comparable = [&](const QPixmap& pixels) {
        QImage image = pixels.toImage().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        for (const QRect& rect : unstable)
            painter.fillRect(rect, Qt::black);
        return image;
    };
    const auto onScreen = [&] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QPoint corner = shown.main->mapToGlobal(scene.topLeft());
        return comparable(shown.main->screen()->grabWindow(0, corner.x(), corner.y(), scene.width(),
                                                           scene.height()));
    };
    const auto drawnAfresh = [&] { return comparable(shown.main->grab(scene)); };
    const auto staleAt = [](const QImage& seen, const QImage& fresh) -> std::optional<QPoint> {
        constexpr int kShades = 2;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) {
                const QRgb a = seen.pixel(x, y);
                const QRgb b = fresh.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > kShades ||
                    std::abs(qGreen(a) - qGreen(b)) > kShades ||
                    std::abs(qBlue(a) - qBlue(b)) > kShades)
                    return QPoint(x, y);
            }
        return std::nullopt;
    };
    const auto same = [&](int tick) {
        const QImage seen = onScreen();
        const QImage fresh = drawnAfresh();
        if (seen.size() != fresh.size())
            return false;
        const std::optional<QPoint> at = staleAt(seen, fresh);
        if (at)
            qWarning("tick %d: (%d, %d) is %08x on the screen, %08x drawn afresh", tick, at->x(),
                     at->y(), seen.pixel(*at), fresh.pixel(*at));
        return !at;
    };
    shown.main->lesson().fire();
    // The ticks come from here alone, none from the window's own timer
    // while the screen is looked at.
    shown.controls().tmrMain->blockSignals(true);
    QVERIFY(same(0));
    RepaintedArea repainted;
    shown.controls().scene->installEventFilter(&repainted);
    std::vector<qint64> perTick;
    while (shown.controls().tmrMain->isActive() && perTick.size() < 100000) {
        repainted.pixels = 0;
        shown.main->lesson().tick();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        perTick.push_back(repainted.pixels);
        if (perTick.size() % 7 == 0)
            QVERIFY(same(int(perTick.size())));
    }
    QVERIFY(same(int(perTick.size())));

    // Only what moved is repainted: a few hundredths of the picture on a
    // tick, a tick that reaches a mark a fifth at the most. The landing
    // places the boxes anew and may repaint it all.
    const qint64 whole = qint64(scene.width()) * scene.height();
    perTick.pop_back();
    QVERIFY(perTick.size() > 50);
    for (std::size_t tick = 0; tick < perTick.size(); ++tick)
        QVERIFY2(perTick[tick] <= whole / 5,
                 qPrintable(QStringLiteral("tick %1 repainted %2 of %3 pixels")
                                .arg(tick + 1)
                                .arg(perTick[tick])
                                .arg(whole)));
    std::nth_element(perTick.begin(), perTick.begin() + perTick.size() / 2, perTick.end());
    const qint64 median = perTick[perTick.size() / 2];
    QVERIFY2(median <= whole / 25,
             qPrintable(QStringLiteral("a tick repainted %1 of %2 pixels").arg(median).arg(whole)));
}

void TestZoom::backAtOneIsUnchanged()
{
    Shown shown(QSize(1920, 1080));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.back));
    shown.main->lesson().fire();
    shown.flyUntilLanded();
    const QImage scene = shown.controls().scene->canvasImage().copy();
    const QImage before = shown.main->grab().toImage();
    shown.main->setZoom(1.8);
    shown.main->setZoom(1.0);
    QCOMPARE(shown.main->geometry(), QRect(560, 240, 800, 600));
    QCOMPARE(shown.controls().scene->canvasImage(), scene);
    // Pixel for pixel, except where Fusion draws a slider's tick marks: their
    // shade depends on what its pixmap cache already holds, and a slider
    // resized by a single pixel, without any zoom, differs there too.
    const QImage after = shown.main->grab().toImage();
    QRegion ticks;
    for (const QSlider* slider : shown.main->findChildren<QSlider*>())
        ticks += slider->geometry();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                QVERIFY2(ticks.contains(QPoint(x, y)),
                         qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
}

void TestZoom::titleIsDrawnSharp_data()
{
    QTest::addColumn<double>("k");
    QTest::newRow("1×, the bitmap") << 1.0;
    QTest::newRow("1,5") << 1.5;
    QTest::newRow("1,8") << 1.8;
    QTest::newRow("3,6, a 4K panel") << 3.6;
}

// Zoomed, the title is drawn as text: its letters' insides are the title's
// one grey, which a scaled bitmap, blurred and carrying the artwork's
// compression noise, has almost nowhere.
void TestZoom::titleIsDrawnSharp()
{
    QFETCH(double, k);
    Shown shown(screenFor(k));
    shown.main->setZoom(k);
    QWidget* title = shown.main->findChild<QWidget*>(QStringLiteral("Image3"));
    QVERIFY(title);
    const QImage image = title->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) == qRgb(0x40, 0x40, 0x40);
    const double share = double(ink) / (image.width() * image.height());
    if (k == 1.0)
        QVERIFY2(share < 0.05, qPrintable(QString::number(share)));
    else
        QVERIFY2(share > 0.15, qPrintable(QString::number(share)));
}

ZORBALET_WINDOW_TEST_MAIN(TestZoom)

#include "tst_zoom.moc"
