// SPDX-License-Identifier: GPL-3.0-or-later
#include "Back.h"
#include "FormControls.h"
#include "Main.h"
#include "SingleInstance.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"

#include <QFontInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// An object whose every event handler fails, as a faulty handler would.
class Throwing : public QObject
{
public:
    // Chooses what event() throws: true gives a std::runtime_error with a text, false a plain int,
    // which no handler for std::exception can catch.
    explicit Throwing(bool standard) : m_standard(standard) {}
    bool event(QEvent*) override
    {
        if (m_standard)
            throw std::runtime_error("Chyba v obsluze");
        // An int carries no text, so the matching row expects a box with an empty message.
        throw 42;
    }

private:
    bool m_standard;
};

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for every data row,
// so no slider position or text carries over from one check to the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Runs even when a failed check has returned early from the test, so the window is gone before
    // the next init().
    void cleanup() { m_window.reset(); }

    void startState();
    // Qt Test calls a function ending in _data first to fill the table, then runs the function of
    // the same name without the ending once per row.
    void embeddedFontsAndPixelSizes_data();
    void embeddedFontsAndPixelSizes();
    void slidersRangesAndSteps_data();
    void slidersRangesAndSteps();
    void heightSliderMovesBallAndCannon_data();
    void heightSliderMovesBallAndCannon();
    void exponentFollowsGravity();
    void speedSelectorSetsStepAndDrawsNothing_data();
    void speedSelectorSetsStepAndDrawsNothing();
    void sceneBeneathEveryControl();
    void simulationCentredInBackdrop_data();
    void simulationCentredInBackdrop();
    void quitActions_data();
    void quitActions();
    void handlerExceptionIsShown_data();
    void handlerExceptionIsShown();
    void busNameIsTheApplicationId();

private:
    std::unique_ptr<TfrmMain> m_window;
};

void TestMainWindow::init()
{
    // Must come before the window is built: the default locale reaches only QLocale objects made
    // later, and the expected texts have the Czech decimal comma, as in "6,00 m".
    QLocale::setDefault(QLocale(QLocale::Czech));
    m_window = std::make_unique<TfrmMain>();
}

void TestMainWindow::startState()
{
    QCOMPARE(controlsOf(*m_window).lblH0->text(), QStringLiteral("6,00 m"));
    QCOMPARE(controlsOf(*m_window).lblV0->text(), QStringLiteral("200,00 m/s"));
    QCOMPARE(controlsOf(*m_window).lblG->text(), QStringLiteral("9,80 m/s"));
    // The ball's top is 454 - 4 × slider position: the height starts at 60 tenths of a metre, and
    // 454 - 240 = 214. The cannon's top lies 4 px higher, at 210.
    QCOMPARE(controlsOf(*m_window).scene->ballBox().topLeft(), QPoint(116, 214));
    QCOMPARE(controlsOf(*m_window).scene->cannonBox().topLeft(), QPoint(2, 210));
    QVERIFY(controlsOf(*m_window).lblDolet->isHidden());
    QVERIFY(!controlsOf(*m_window).btnPauza->isEnabled());
    QVERIFY(!controlsOf(*m_window).tmrMain->isActive());
    QCOMPARE(m_window->size(), QSize(800, 600));
    // The whole loudspeaker shows from the start.
    QCOMPARE(controlsOf(*m_window).imgVyklad->size(), QSize(32, 32));
}

void TestMainWindow::embeddedFontsAndPixelSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("height text") << "lblH0" << 13 << false;
    QTest::newRow("range text") << "lblDolet" << 16 << true;
    QTest::newRow("exponent") << "lblGindex" << 8 << false;
    QTest::newRow("window font") << "Label1" << 11 << false;
    QTest::newRow("button") << "btnHodit" << 11 << false;
}

void TestMainWindow::embeddedFontsAndPixelSizes()
{
    QFETCH(QString, name);
    auto* widget = m_window->findChild<QWidget*>(name);
    // findChild() gives null for an unknown object name; stopping here keeps the next line from
    // dereferencing it.
    QVERIFY(widget);
    // QFontInfo describes the font really used, not the one asked for, so a family that failed to
    // load shows up as a substitute's name.
    const QFontInfo info(widget->font());
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QTEST(info.pixelSize(), "pixels");
    QTEST(info.bold(), "bold");
}

void TestMainWindow::slidersRangesAndSteps_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("tickInterval");
    QTest::addColumn<int>("start");
    // 0.1–10 m, 150–300 m/s and 0–20 m/s² in tenths, ticks at whole metres,
    // every 10 m/s and every 1 m/s²; three animation speeds.
    QTest::newRow("height") << "trbH0" << 1 << 100 << 1 << 2 << 10 << 60;
    QTest::newRow("speed") << "trbV0" << 1500 << 3000 << 1 << 2 << 100 << 2000;
    // The start of 98 is the "9,80 m/s" of startState(). Zero gravity is within the range.
    QTest::newRow("gravity") << "trbG" << 0 << 200 << 1 << 2 << 10 << 98;
    QTest::newRow("animation speed") << "trbRychlost" << 0 << 2 << 1 << 1 << 1 << 1;
}

void TestMainWindow::slidersRangesAndSteps()
{
    QFETCH(QString, slider);
    const auto* control = m_window->findChild<QSlider*>(slider);
    QVERIFY(control);
    QTEST(control->minimum(), "minimum");
    QTEST(control->maximum(), "maximum");
    QTEST(control->singleStep(), "singleStep");
    QTEST(control->pageStep(), "pageStep");
    QTEST(control->tickInterval(), "tickInterval");
    QTEST(control->value(), "start");
}

// Each step of a tenth of a metre moves the ball 4 px up: position 1 gives 454 - 4 = 450, 50 gives
// 254 and 100 gives 54.
void TestMainWindow::heightSliderMovesBallAndCannon_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("ballTop");
    QTest::addColumn<QString>("text");
    QTest::newRow("lowest") << 1 << 450 << "0,10 m";
    QTest::newRow("highest") << 100 << 54 << "10,00 m";
    QTest::newRow("middle") << 50 << 254 << "5,00 m";
}

void TestMainWindow::heightSliderMovesBallAndCannon()
{
    QFETCH(int, position);
    QFETCH(int, ballTop);
    // QSlider signals valueChanged only on a real change; no row uses the starting value 60, so
    // each one does move the scene.
    controlsOf(*m_window).trbH0->setValue(position);
    QCOMPARE(controlsOf(*m_window).scene->ballBox().topLeft(), QPoint(116, ballTop));
    QCOMPARE(controlsOf(*m_window).scene->cannonBox().topLeft(), QPoint(2, ballTop - 4));
    QTEST(controlsOf(*m_window).lblH0->text(), "text");
}

void TestMainWindow::exponentFollowsGravity()
{
    const int before = controlsOf(*m_window).lblGindex->x();
    // The exponent is a label of its own, set flush against the right edge of the gravity text.
    QCOMPARE(before, controlsOf(*m_window).lblG->x() + controlsOf(*m_window).lblG->width());
    controlsOf(*m_window).trbG->setValue(100);
    QCOMPARE(controlsOf(*m_window).lblG->text(), QStringLiteral("10,00 m/s"));
    // "10,00 m/s" is a digit longer than "9,80 m/s", so the exponent must have moved. Without this
    // check the next one would also pass if neither label had changed.
    QVERIFY(controlsOf(*m_window).lblGindex->x() > before);
    QCOMPARE(controlsOf(*m_window).lblGindex->x(),
             controlsOf(*m_window).lblG->x() + controlsOf(*m_window).lblG->width());
}

void TestMainWindow::speedSelectorSetsStepAndDrawsNothing_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("step");
    // These are the floats 0.001f and 0.1f widened to double, hence the odd last digits.
    QTest::newRow("tenth") << 0 << 0.0010000000474974513;
    QTest::newRow("ten times") << 2 << 0.10000000149011612;
}

void TestMainWindow::speedSelectorSetsStepAndDrawsNothing()
{
    QFETCH(int, position);
    QFETCH(double, step);
    // A deep copy, so that drawing into the canvas afterwards cannot change the picture compared
    // with.
    const QImage before = controlsOf(*m_window).scene->canvasImage().copy();
    controlsOf(*m_window).trbRychlost->setValue(position);
    // Compared with == because QCOMPARE allows doubles a small relative difference, and here the
    // step must match to the last bit.
    QVERIFY(m_window->lesson().shot().flight().dt == step);
    QCOMPARE(controlsOf(*m_window).scene->canvasImage(), before);
    QVERIFY(controlsOf(*m_window).lblDolet->isHidden());
}

void TestMainWindow::sceneBeneathEveryControl()
{
    // The scene lies beneath every widget but the height's caption, which
    // the cannon covers at its lowest, and what stands for the picture's
    // opaque pixels; the sliders and buttons lie above every label and
    // picture.
    const QList<QWidget*> widgets = m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Qt keeps sibling widgets in stacking order, and raise() and lower() reorder the list, so a
    // higher index means nearer the viewer.
    const auto index = [&](QWidget* child) { return widgets.indexOf(child); };
    const QWidget* scene = controlsOf(*m_window).scene;
    for (QWidget* widget : widgets) {
        // The equality below checks both ways: these three must lie under the scene, and every
        // other direct child must lie over it.
        const bool beneath = widget->objectName() == QLatin1String("Label4") ||
                             widget->objectName() == QLatin1String("Label7") ||
                             widget->objectName() == QLatin1String("underPicture");
        if (widget != scene)
            QVERIFY2(beneath == (index(widget) < widgets.indexOf(scene)),
                     qPrintable(widget->objectName()));
    }
    // One slider, one button and the loudspeaker are checked against one label and one picture.
    // The casts give the list a single element type.
    for (QWidget* input : {static_cast<QWidget*>(controlsOf(*m_window).trbH0),
                           static_cast<QWidget*>(controlsOf(*m_window).btnHodit),
                           static_cast<QWidget*>(controlsOf(*m_window).imgVyklad)}) {
        QVERIFY(index(input) > index(controlsOf(*m_window).lblDolet));
        QVERIFY(index(input) > index(controlsOf(*m_window).Image3));
    }
}

void TestMainWindow::simulationCentredInBackdrop_data()
{
    QTest::addColumn<QSize>("backdrop");
    QTest::addColumn<QPoint>("topLeft");
    // Half of what is left over on each side: (1280 - 800) / 2 = 240 and (1024 - 600) / 2 = 212.
    QTest::newRow("1280x1024: centred") << QSize(1280, 1024) << QPoint(240, 212);
    QTest::newRow("1920x1080: centred") << QSize(1920, 1080) << QPoint(560, 240);
    // Halving would give -80 and -60 here; the position stops at 0, so the window's upper left
    // corner stays visible.
    QTest::newRow("640x480: top-left on the screen") << QSize(640, 480) << QPoint(0, 0);
}

void TestMainWindow::simulationCentredInBackdrop()
{
    QFETCH(QSize, backdrop);
    QFETCH(QPoint, topLeft);
    TfrmBack back;
    // The backdrop is the parent and deletes the simulation with itself, so nothing here deletes
    // it. This is a second simulation beside the one init() made.
    auto* front = new TfrmMain(&back);
    back.setFrontWindow(front);
    // One window: the simulation is a widget of the backdrop's, shown with
    // it, with nothing for a desktop to place, raise or activate.
    QVERIFY(!front->isWindow());
    back.show();
    QVERIFY(front->isVisible());
    // The backdrop follows the screen's size; the simulation stays centred.
    back.setWindowState(Qt::WindowNoState);
    back.resize(backdrop);
    // A shown window may get its new size only after some events, so this keeps the event loop
    // running until the size arrives.
    QTRY_COMPARE(back.size(), backdrop);
    QCOMPARE(front->geometry(), (QRect(topLeft, QSize(800, 600))));
}

void TestMainWindow::quitActions_data()
{
    QTest::addColumn<bool>("byGlyph");
    QTest::newRow("close glyph") << true;
    // Alt+F4, or the desktop, closes the one window there is.
    QTest::newRow("backdrop closed") << false;
}

void TestMainWindow::quitActions()
{
    QFETCH(bool, byGlyph);
    TfrmBack back;
    auto* front = new TfrmMain(&back);
    back.setFrontWindow(front);
    back.show();
    // Queued so that it runs inside exec() below; a request to quit made before the loop starts
    // would be lost.
    QTimer::singleShot(0, front, [&] {
        if (byGlyph)
            QTest::mouseClick(controlsOf(*front).Image2, Qt::LeftButton, {}, {5, 5});
        else
            back.close();
    });
    // Leaves the event loop with exit code 0, whatever else is pending.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // If neither way of closing ends the loop, the five-second timer does so with code 1, and the
    // test fails instead of hanging.
    QCOMPARE(QCoreApplication::exec(), 0);
    // A later start no longer brings the backdrop back on the way out.
    QVERIFY(back.closing());
}

void TestMainWindow::handlerExceptionIsShown_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");
    QTest::newRow("standard exception") << true << "Chyba v obsluze";
    QTest::newRow("anything else") << false << "";
}

void TestMainWindow::handlerExceptionIsShown()
{
    QFETCH(bool, standard);
    // Tells "no box came" apart from a box with an empty text, which the second row expects.
    QString shown = QStringLiteral("(no box)");
    // Must be queued before sendEvent(): the box's own modal loop holds up that call, and only a
    // timer firing within the loop can read the text and close the box.
    QTimer::singleShot(0, qApp, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    Throwing faulty(standard);
    QEvent event(QEvent::User);
    // sendEvent() calls event() directly, so the exception must be caught on the way back for this
    // line to get a result at all; false says the event went unhandled.
    QCOMPARE(QCoreApplication::sendEvent(&faulty, &event), false);
    QTEST(shown, "message");
}

void TestMainWindow::busNameIsTheApplicationId()
{
    // A desktop starts and raises the program by its menu entry's name, which
    // is the application id; the program must answer on that very bus name.
    const QString id = QStringLiteral(ZORBALET_APP_ID);
    QCOMPARE(QString::fromLatin1(SingleInstance::serviceName), id);
    // The object path is the id with a slash in front and each dot made a slash: a.b.C gives
    // /a/b/C. The id is copied first because replace() changes the string it is called on.
    QCOMPARE(QString::fromLatin1(SingleInstance::objectPath),
             QLatin1Char('/') + QString(id).replace(QLatin1Char('.'), QLatin1Char('/')));
    QCOMPARE(QGuiApplication::desktopFileName(), id);
}

ZORBALET_WINDOW_TEST_MAIN(TestMainWindow)

#include "tst_mainwindow.moc"
