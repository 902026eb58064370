// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "HeardSound.h"
#include "Main.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"

#include <QAccessible>
#include <QTest>

// Drives the main window with simulated key presses and checks what keyboard and screen reader
// users get: the Tab order, slider steps, firing and pausing, the spoken explanation and the
// accessible texts. A fresh window is shown and activated before a test function or data row runs,
// and destroyed after it, so focus, slider positions and a running shot don't carry over.
// Functions ending in _data fill a table, and the function of the same name runs once per row.
// Results are read from the form's controls, the focus widget or Qt's accessibility interfaces.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_window.reset(); }

    void tabOrder();
    void sliderKeys_data();
    void sliderKeys();
    void buttonKeys_data();
    void buttonKeys();
    void focusFollowsTheShot();
    void explanationKey();
    void accessibleNames_data();
    void accessibleNames();
    void sliderValuesFollowPositions();
    void rangeIsAnnounced();

private:
    std::unique_ptr<TfrmMain> m_window;
};

void TestKeyboard::init()
{
    // Set before the window is built, because the expected texts, such as "10,00 m", have a
    // decimal comma and must not depend on the machine's own format.
    QLocale::setDefault(QLocale(QLocale::Czech));
    m_window = std::make_unique<TfrmMain>();
    m_window->show();
    // Without an active window QApplication::focusWidget() can be null, and the tests dereference
    // it. A failure here makes Qt Test skip the test body.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestKeyboard::tabOrder()
{
    controlsOf(*m_window).trbH0->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Six presses visit the five other enabled controls and then wrap round to trbH0, so the list
    // holds seven names and proves that the order is a closed ring.
    for (int i = 0; i < 6; ++i) {
        // The key goes to whichever widget has the focus now, as each Tab moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Pause is skipped while it is disabled.
    QCOMPARE(visited, QStringList({"trbH0", "btnHodit", "trbV0", "trbG", "btnReset", "trbRychlost",
                                   "trbH0"}));
}

void TestKeyboard::sliderKeys_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    // Counted in slider positions, not in metres or seconds: Page Up on trbH0 moves two positions,
    // on trbRychlost just one.
    QTest::addColumn<int>("change");
    QTest::newRow("height, arrow") << "trbH0" << int(Qt::Key_Right) << 1;
    QTest::newRow("height, page") << "trbH0" << int(Qt::Key_PageUp) << 2;
    QTest::newRow("speed, arrow down") << "trbV0" << int(Qt::Key_Left) << -1;
    QTest::newRow("gravity, page down") << "trbG" << int(Qt::Key_PageDown) << -2;
    QTest::newRow("animation, page") << "trbRychlost" << int(Qt::Key_PageUp) << 1;
}

void TestKeyboard::sliderKeys()
{
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(int, change);
    auto* control = m_window->findChild<QSlider*>(slider);
    control->setFocus();
    // The change is measured from the position found, so the rows need not know where a slider
    // starts. It must start far enough from its ends, though, or the slider would clamp the step.
    const int before = control->value();
    QTest::keyClick(control, Qt::Key(key));
    QCOMPARE(control->value(), before + change);
}

void TestKeyboard::buttonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    // Return and the keypad's Enter are separate key codes in Qt, so each has its own row.
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestKeyboard::buttonKeys()
{
    QFETCH(int, key);
    controlsOf(*m_window).btnHodit->setFocus();
    QTest::keyClick(controlsOf(*m_window).btnHodit, Qt::Key(key));
    // A running timer is the sign that the key fired the shot.
    QVERIFY(controlsOf(*m_window).tmrMain->isActive());
    QVERIFY(controlsOf(*m_window).btnPauza->isEnabled());
}

// One key, pressed three times, fires, pauses and resumes, because the focus moves from the fire
// button to the pause button and stays there. When the shot lands the focus goes back, ready for
// the next one.
void TestKeyboard::focusFollowsTheShot()
{
    controlsOf(*m_window).btnHodit->setFocus();
    QTest::keyClick(controlsOf(*m_window).btnHodit, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), controlsOf(*m_window).btnPauza);
    QTest::keyClick(controlsOf(*m_window).btnPauza, Qt::Key_Space);
    QCOMPARE(controlsOf(*m_window).btnPauza->text(), QStringLiteral("Pokračovat"));
    QTest::keyClick(controlsOf(*m_window).btnPauza, Qt::Key_Space);
    QVERIFY(controlsOf(*m_window).tmrMain->isActive());
    // Ticks by hand rather than waiting for the timer. The loop ends when landing stops the timer,
    // so it relies on a start gravity above zero.
    while (controlsOf(*m_window).tmrMain->isActive())
        m_window->lesson().tick();
    QCOMPARE(QApplication::focusWidget(), controlsOf(*m_window).btnHodit);
}

void TestKeyboard::explanationKey()
{
    // Checked first, so that a missing sound server is reported as such and not as a wrong
    // recording.
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const Loudness reference = recordingStart();
    QCOMPARE(reference.size(), std::size_t(kStartWindows));
    QSlider* gravity = controlsOf(*m_window).trbG;
    // The key is pressed on a slider, which handles many keys itself, to show that F1 works from
    // there too.
    gravity->setFocus();
    const int value = gravity->value();

    // What the null sink hears after F1 is the recording's start.
    hearTheStart([&] { QTest::keyClick(gravity, Qt::Key_F1); }, reference);
    // F1 is no key of the slider's.
    QCOMPARE(QApplication::focusWidget(), gravity);
    QCOMPARE(gravity->value(), value);
}

void TestKeyboard::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("height") << "trbH0"
                            << "Výška h₀";
    QTest::newRow("speed") << "trbV0"
                           << "Rychlost v₀";
    QTest::newRow("gravity") << "trbG"
                             << "Tíhové zrychlení g";
    QTest::newRow("animation") << "trbRychlost"
                               << "Rychlost animace";
    QTest::newRow("fire") << "btnHodit"
                          << "Vystřelit";
    QTest::newRow("reset") << "btnReset"
                           << "Znovu";
    QTest::newRow("loudspeaker") << "imgVyklad"
                                 << "Výklad (F1)";
    QTest::newRow("close") << "Image2"
                           << "Zavřít";
    QTest::newRow("picture") << "imgPaint"
                             << "Graf letu koule";
}

void TestKeyboard::accessibleNames()
{
    QFETCH(QString, control);
    // Looked up as a plain QWidget, since the rows name sliders, buttons and pictures alike.
    auto* widget = m_window->findChild<QWidget*>(control);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QTEST(accessible->text(QAccessible::Name), "name");
}

void TestKeyboard::sliderValuesFollowPositions()
{
    // Position 100 counts tenths of a metre, hence 10,00 m. Position 0 of the animation slider is
    // spoken as words, not as a number.
    controlsOf(*m_window).trbH0->setValue(100);
    controlsOf(*m_window).trbRychlost->setValue(0);
    QCOMPARE(QAccessible::queryAccessibleInterface(controlsOf(*m_window).trbH0)
                 ->text(QAccessible::Value),
             QStringLiteral("10,00 m"));
    QCOMPARE(QAccessible::queryAccessibleInterface(controlsOf(*m_window).trbRychlost)
                 ->text(QAccessible::Value),
             QStringLiteral("desetina skutečné rychlosti"));
}

void TestKeyboard::rangeIsAnnounced()
{
    // Screen readers read a notification as soon as it shows; it must carry
    // the range of the shot just fired, not the text it had before.
    m_window->lesson().fire();
    QAccessibleInterface* range =
        QAccessible::queryAccessibleInterface(controlsOf(*m_window).lblDolet);
    QCOMPARE(range->role(), QAccessible::Notification);
    QVERIFY(!range->state().invisible);
    // From 6 m at 200 m/s with g = 9.8 the fall takes sqrt(12 / 9.8) = 1.1066 s, and 200 times
    // that is 221.31 m. No tick has run yet, so the range is shown at firing, not at landing.
    QCOMPARE(range->text(QAccessible::Name), QStringLiteral("Dolet: s = 221,31 m"));
}

ZORBALET_WINDOW_TEST_MAIN(TestKeyboard)

#include "tst_keyboard.moc"
