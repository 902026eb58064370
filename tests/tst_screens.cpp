// SPDX-License-Identifier: GPL-3.0-or-later
// A laptop and a projector to its right: the offscreen platform starts with
// both (tests/screens/laptop-projector.json) and is told of screens that
// go, change their size or come while the program runs.
#include "Back.h"
#include "FormControls.h"
#include "Main.h"
#include "PixelCount.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"

#include <QCursor>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <qpa/qplatformnativeinterface.h>

#include <memory>

namespace {
int orangePixels(const QImage& image)
{
    return pixelsOf(image, qRgb(0xFF, 0x99, 0x00));
}
} // namespace

namespace {
const QRect kLaptop(0, 0, 1280, 1024);
const QRect kProjector(1280, 0, 1920, 1080);
const QSize kSimulation(800, 600);

QJsonObject screen(const QString& name, const QRect& geometry, double pixelRatio = 1.0)
{
    return {{"name", name},
            {"x", geometry.x()},
            {"y", geometry.y()},
            {"width", geometry.width()},
            {"height", geometry.height()},
            {"dpr", pixelRatio}};
}

// Plugs, unplugs and re-sizes screens as the offscreen platform offers it:
// the screens are matched by name.
void setScreens(const QJsonArray& screens)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    // The functions come as plain pointers.
    const auto resolve = [native](const char* name) {
        return reinterpret_cast<void (*)()>(native->nativeResourceForIntegration(name));
    };
    auto get = reinterpret_cast<Get>(resolve("configuration"));
    auto set = reinterpret_cast<Set>(resolve("setConfiguration"));
    QVERIFY2(get && set, "the offscreen platform cannot change its screens");
    QJsonObject configuration = get(native);
    configuration["screens"] = screens;
    set(configuration, native);
}

const QJsonArray kTwoScreens{screen("laptop", kLaptop), screen("projector", kProjector)};

QPoint centredIn(const QRect& screen)
{
    return QPoint((screen.width() - kSimulation.width()) / 2,
                  (screen.height() - kSimulation.height()) / 2);
}
} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnScreenUnderPointer_data();
    void opensOnScreenUnderPointer();
    void nextScreenKeepsEverything();
    void nextScreenCyclesBack();
    void oneScreenStays();
    void unpluggedScreenLeavesForRemaining();
    void resizedScreenIsCoveredAgain_data();
    void resizedScreenIsCoveredAgain();
    void newScreenDoesNotTakeIt();
    void denserScreenKeepsLayout();
    void fittedZoomFitsTheNextScreen();

private:
    // Opens the program as main() does, with the pointer at the point.
    void open(QPoint pointer);
    // Shift+F11 on the simulation, as the teacher presses it.
    void pressNextScreen();
    // The backdrop covers the screen, and the simulation is centred on it.
    bool covers(const QRect& screen) const;

    std::unique_ptr<TfrmBack> m_back;
    TfrmMain* m_front = nullptr;
};

void TestScreens::init()
{
    setScreens(kTwoScreens);
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestScreens::cleanup()
{
    m_back.reset();
    m_front = nullptr;
}

void TestScreens::open(QPoint pointer)
{
    QCursor::setPos(pointer);
    m_back = std::make_unique<TfrmBack>();
    m_front = new TfrmMain(m_back.get());
    m_back->setFrontWindow(m_front);
    m_back->showOnScreenAt(QCursor::pos());
    QVERIFY(QTest::qWaitForWindowExposed(m_back.get()));
}

void TestScreens::pressNextScreen()
{
    QTest::keyClick(m_front, Qt::Key_F11, Qt::ShiftModifier);
}

bool TestScreens::covers(const QRect& screen) const
{
    return m_back->geometry() == screen && m_back->screen()->geometry() == screen &&
           m_back->isFullScreen() && m_front->geometry() == QRect(centredIn(screen), kSimulation);
}

void TestScreens::opensOnScreenUnderPointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("screen");
    QTest::newRow("pointer on the laptop") << QPoint(600, 900) << kLaptop;
    QTest::newRow("pointer on the projector") << QPoint(2500, 100) << kProjector;
    QTest::newRow("pointer on the projector's first column") << QPoint(1280, 1079) << kProjector;
}

void TestScreens::opensOnScreenUnderPointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(QRect, screen);
    open(pointer);
    QTRY_VERIFY2(covers(screen), qPrintable(QStringLiteral("backdrop %1,%2 %3x%4")
                                                .arg(m_back->x())
                                                .arg(m_back->y())
                                                .arg(m_back->width())
                                                .arg(m_back->height())));
    QVERIFY(m_back->findChild<QAction*>("actDalsiObrazovka")->isEnabled());
}

void TestScreens::nextScreenKeepsEverything()
{
    open(kLaptop.center());
    QTRY_VERIFY(covers(kLaptop));
    FormControls controls(*m_front);
    controls.trbH0->setValue(83);
    controls.trbV0->setValue(2500);
    controls.trbG->setValue(120);
    // A first shot lands and leaves its trail; a second one, slower, is
    // paused in the air.
    m_front->lesson().fire();
    while (controls.tmrMain->isActive())
        m_front->lesson().tick();
    controls.trbV0->setValue(1600);
    m_front->lesson().fire();
    for (int tick = 0; tick < 20; ++tick)
        m_front->lesson().tick();
    m_front->lesson().togglePause();
    const QImage picture = controls.scene->canvasImage().copy();
    const double t = m_front->lesson().shot().flight().t;

    pressNextScreen();

    QTRY_VERIFY(covers(kProjector));
    QCOMPARE(controls.trbH0->value(), 83);
    QCOMPARE(controls.trbV0->value(), 1600);
    QCOMPARE(controls.trbG->value(), 120);
    QCOMPARE(m_front->lesson().log().shots().size(), 2);
    QCOMPARE(m_front->lesson().shot().state(), ShotState::Paused);
    // Exactly the same moment of the same flight.
    QCOMPARE(m_front->lesson().shot().flight().t, t);
    QCOMPARE(controls.scene->canvasImage(), picture);

    // Flying on, it moves back with the clock running.
    m_front->lesson().togglePause();
    QVERIFY(controls.tmrMain->isActive());
    pressNextScreen();
    QTRY_VERIFY(covers(kLaptop));
    QVERIFY(m_front->lesson().shot().flight().t >= t);
    QVERIFY(controls.tmrMain->isActive() || m_front->lesson().shot().state() == ShotState::Landed);
    QTRY_COMPARE(m_front->lesson().shot().state(), ShotState::Landed);
}

void TestScreens::nextScreenCyclesBack()
{
    open(kProjector.center());
    QTRY_VERIFY(covers(kProjector));
    pressNextScreen();
    QTRY_VERIFY(covers(kLaptop));
    pressNextScreen();
    QTRY_VERIFY(covers(kProjector));
}

void TestScreens::oneScreenStays()
{
    setScreens({screen("laptop", kLaptop)});
    open(kLaptop.center());
    QTRY_VERIFY(covers(kLaptop));
    QAction* next = m_back->findChild<QAction*>("actDalsiObrazovka");
    QVERIFY(!next->isEnabled());
    pressNextScreen();
    QTest::qWait(50);
    QVERIFY(covers(kLaptop));
    // A projector plugged in later makes the item usable.
    setScreens(kTwoScreens);
    QTRY_VERIFY(next->isEnabled());
}

void TestScreens::unpluggedScreenLeavesForRemaining()
{
    open(kProjector.center());
    QTRY_VERIFY(covers(kProjector));
    setScreens({screen("laptop", kLaptop)});
    QTRY_VERIFY(covers(kLaptop));
    QVERIFY(!m_back->findChild<QAction*>("actDalsiObrazovka")->isEnabled());
}

void TestScreens::resizedScreenIsCoveredAgain_data()
{
    QTest::addColumn<QRect>("resized");
    QTest::newRow("projector down to 1024x768") << QRect(1280, 0, 1024, 768);
    QTest::newRow("projector up to 2560x1440") << QRect(1280, 0, 2560, 1440);
}

void TestScreens::resizedScreenIsCoveredAgain()
{
    QFETCH(QRect, resized);
    open(kProjector.center());
    QTRY_VERIFY(covers(kProjector));
    setScreens({screen("laptop", kLaptop), screen("projector", resized)});
    QTRY_VERIFY(covers(resized));
}

void TestScreens::newScreenDoesNotTakeIt()
{
    open(kLaptop.center());
    QTRY_VERIFY(covers(kLaptop));
    QJsonArray three = kTwoScreens;
    three.prepend(screen("tv", QRect(-1920, 0, 1920, 1080)));
    setScreens(three);
    QTest::qWait(50);
    QVERIFY(covers(kLaptop));
    // The new screen comes first, left of the laptop: next is still right.
    pressNextScreen();
    QTRY_VERIFY(covers(kProjector));
    pressNextScreen();
    QTRY_VERIFY(covers(QRect(-1920, 0, 1920, 1080)));
}

void TestScreens::denserScreenKeepsLayout()
{
    // A projector of twice the pixel density: the same desktop area, twice
    // the device pixels in each direction.
    setScreens({screen("laptop", kLaptop), screen("dense projector", kProjector, 2.0)});
    open(kLaptop.center());
    QTRY_VERIFY(covers(kLaptop));
    QCOMPARE(m_front->devicePixelRatioF(), 1.0);
    m_front->lesson().fire();
    while (controlsOf(*m_front).tmrMain->isActive())
        m_front->lesson().tick();
    const int trailBefore = orangePixels(controlsOf(*m_front).scene->canvasImage());
    QVERIFY(trailBefore > 0);
    pressNextScreen();
    QTRY_VERIFY(covers(kProjector));
    QCOMPARE(m_front->devicePixelRatioF(), 2.0);
    // The scene is drawn again at the new density, trail and all, not
    // stretched from the laptop's pixels: four device pixels for each.
    const QImage& after = controlsOf(*m_front).scene->canvasImage();
    QCOMPARE(after.devicePixelRatio(), 2.0);
    QCOMPARE(after.size(), controlsOf(*m_front).imgPaint->size() * 2);
    QVERIFY2(orangePixels(after) > 3 * trailBefore,
             qPrintable(QStringLiteral("%1 trail pixels, %2 before")
                            .arg(orangePixels(after))
                            .arg(trailBefore)));
}

void TestScreens::fittedZoomFitsTheNextScreen()
{
    setScreens({screen("laptop", kLaptop), screen("projector", kProjector)});
    open(kLaptop.center());
    QTRY_VERIFY(covers(kLaptop));
    QTest::keyClick(m_front, Qt::Key_F11);
    QCOMPARE(m_front->size(), QSize(1280, 960));
    pressNextScreen();
    QTRY_COMPARE(m_back->geometry(), kProjector);
    // Fitted again to the projector, and centred there.
    QTRY_COMPARE(m_front->geometry(), QRect(240, 0, 1440, 1080));
    pressNextScreen();
    QTRY_COMPARE(m_back->geometry(), kLaptop);
    QTRY_COMPARE(m_front->geometry(), QRect(0, 32, 1280, 960));
}

ZORBALET_WINDOW_TEST_MAIN(TestScreens)

#include "tst_screens.moc"
