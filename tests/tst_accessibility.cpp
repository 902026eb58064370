// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "Main.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"
#include "platform/AccessibleAlert.h"

#include <QAccessible>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

// What assistive technology gets from the simulation window, asked as a
// screen reader asks: through the accessible interfaces Qt hands it.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each data row of
    // one, so slider positions, shots and cut connections don't carry over to the next.
    void init();
    void cleanup() { m_window.reset(); }

    void sliderValues_data();
    void sliderValues();
    void valueSetsTheSlider();
    void firingKeepsTheFocusOnPause_data();
    void firingKeepsTheFocusOnPause();
    void pauseIsAnnounced();
    void notificationsWhileAScreenReaderListens();
    void decorationIsLeftOut();
    void labelsHaveTheirWholeText();
    void graphDescribesItself();
    void ballAndCannonAreDrawnParts();
    void picturesOfferPress_data();
    void picturesOfferPress();
    void windowIsTheApplicationsFrame();

private:
    // Qt caches the interface and keeps ownership of it, so callers must not delete it. One
    // fetched before a change can be asked again afterwards, which several tests rely on.
    static QAccessibleInterface* of(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }
    void fireAndLand();

    // Rebuilt by init() for each run. A test may reset it early, since cleanup() resetting an
    // empty pointer does nothing.
    std::unique_ptr<TfrmMain> m_window;
};

void TestAccessibility::init()
{
    // The expected texts have decimal commas, as in "6,10 m", so the locale is fixed before the
    // window is built, whatever the machine's own setting.
    QLocale::setDefault(QLocale(QLocale::Czech));
    m_window = std::make_unique<TfrmMain>();
    m_window->show();
    // Active, not merely exposed: QApplication::focusWidget() is null while no window of the
    // program has the focus, and the focus test would then fail.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Flies a shot to its end without waiting for real time: it calls tick() in a tight loop until the
// state is no longer Flying. The event loop doesn't run meanwhile, so only what happens
// synchronously is visible to the caller afterwards.
void TestAccessibility::fireAndLand()
{
    m_window->lesson().fire();
    while (m_window->lesson().shot().state() == ShotState::Flying)
        m_window->lesson().tick();
}

void TestAccessibility::sliderValues_data()
{
    // Sliders hold whole numbers, while assistive technology gets physical values. Height, speed
    // and gravity count in tenths, so position 1505 is 150.5 m/s, read as "150,50 m/s". The
    // animation speed isn't linear: position 0 means 0.1 and position 2 means 10, and its text is
    // words, not a number.
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("height") << "trbH0" << 61 << 6.1 << "6,10 m";
    QTest::newRow("height, lowest") << "trbH0" << 1 << 0.1 << "0,10 m";
    QTest::newRow("speed") << "trbV0" << 1505 << 150.5 << "150,50 m/s";
    QTest::newRow("gravity") << "trbG" << 98 << 9.8 << "9,80 m/s²";
    QTest::newRow("animation, slowest")
        << "trbRychlost" << 0 << 0.1 << "desetina skutečné rychlosti";
    QTest::newRow("animation, fastest") << "trbRychlost" << 2 << 10.0 << "desetkrát rychleji";
}

void TestAccessibility::sliderValues()
{
    QFETCH(QString, slider);
    QFETCH(int, position);
    QFETCH(double, value);
    QFETCH(QString, text);
    auto* control = m_window->findChild<QSlider*>(slider);
    control->setValue(position);
    QAccessibleInterface* accessible = of(control);
    // An interface without a value part returns null here, so this check keeps the next lines from
    // dereferencing it. QCOMPARE on doubles allows for rounding, so tenths need not be exact in
    // binary.
    QVERIFY(accessible->valueInterface());
    QCOMPARE(accessible->valueInterface()->currentValue().toDouble(), value);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    // Orca reads a spin button's value from its text.
    QVERIFY(accessible->textInterface());
    QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
             text);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
}

void TestAccessibility::valueSetsTheSlider()
{
    // The range and step are in metres as well, not in slider positions: 0.1 to 10.0 by 0.1.
    QAccessibleValueInterface* height = of(controlsOf(*m_window).trbH0)->valueInterface();
    QCOMPARE(height->minimumValue().toDouble(), 0.1);
    QCOMPARE(height->maximumValue().toDouble(), 10.0);
    QCOMPARE(height->minimumStepSize().toDouble(), 0.1);
    // The way back, from metres to a position: 7.3 has to become 73. The label is checked too,
    // because it shows that the window followed the change and not just the slider.
    height->setCurrentValue(7.3);
    QCOMPARE(controlsOf(*m_window).trbH0->value(), 73);
    QCOMPARE(controlsOf(*m_window).lblH0->text(), QStringLiteral("7,30 m"));
}

void TestAccessibility::firingKeepsTheFocusOnPause_data()
{
    // The rows differ only in where the focus is before the shot; it must end on the pause button
    // from each of them.
    QTest::addColumn<QString>("focused");
    QTest::newRow("from the fire button") << "btnHodit";
    QTest::newRow("from the height slider") << "trbH0";
    QTest::newRow("from the animation speed") << "trbRychlost";
}

void TestAccessibility::firingKeepsTheFocusOnPause()
{
    QFETCH(QString, focused);
    m_window->findChild<QWidget*>(focused)->setFocus();
    // What a screen reader's Press does while the focus stays where it is.
    QAccessibleInterface* fire = of(controlsOf(*m_window).btnHodit);
    fire->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A button's press is an animated click, which ends a moment later.
    QTRY_COMPARE(m_window->lesson().shot().state(), ShotState::Flying);
    QCOMPARE(QApplication::focusWidget(), controlsOf(*m_window).btnPauza);
}

void TestAccessibility::pauseIsAnnounced()
{
    m_window->lesson().fire();
    auto* news = m_window->findChild<QLabel*>(QStringLiteral("lblPauseNews"));
    QVERIFY(news);
    QVERIFY(!news->isVisible());
    m_window->lesson().togglePause();
    QAccessibleInterface* accessible = of(news);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    // Two things that could easily exclude each other: the label has to count as visible for
    // screen readers and yet have no size.
    QVERIFY(!accessible->state().invisible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Pokračovat"));
    // Of no size: not a pixel of the window changes.
    QCOMPARE(news->size(), QSize(0, 0));
    // The text names what the button would do next, so resuming the flight brings "Pauza" back.
    // The interface fetched earlier must report the new text, not the one it was first asked for.
    m_window->lesson().togglePause();
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Pauza"));
}

// With a screen reader listening from the start, Qt asks for an object's
// accessible interface as soon as it changes and keeps the answer: every
// label meant to be heard as a notification must be one from its first
// question, and say what it shows.
void TestAccessibility::notificationsWhileAScreenReaderListens()
{
    // The window from init() was built with accessibility inactive, so it can't show this case. It
    // goes first, and the new one is built only after setActive(true).
    m_window.reset();
    QAccessible::setActive(true);
    // The active flag belongs to the whole process, and a failing check returns from the function
    // at once, so the guard resets it on every way out. Declared before the window, it runs after
    // the window is destroyed.
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    TfrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    QSet<QString> heard;
    for (QLabel* label : labels) {
        // A label without the property yields an invalid QVariant, which reads as false, so
        // ordinary labels are skipped.
        if (!label->property(AccessibleAlert::kProperty).toBool())
            continue;
        heard.insert(label->objectName());
        // The text changes before the test asks for the interface, so that with accessibility
        // active Qt's own question comes first.
        label->setText(QStringLiteral("t = 0,50 s"));
        QAccessibleInterface* accessible = of(label);
        QVERIFY2(accessible->role() == QAccessible::Notification, qPrintable(label->objectName()));
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
    }
    // The range, the pause, the captions, the twin's range and the probe's
    // reading; the prediction's problem lives in its dialog.
    QCOMPARE(heard, (QSet<QString>{QStringLiteral("lblDolet"), QStringLiteral("lblPauseNews"),
                                   QStringLiteral("captions"), QStringLiteral("lblOdpor"),
                                   QStringLiteral("lblMereni")}));
}

void TestAccessibility::decorationIsLeftOut()
{
    QAccessibleInterface* window = of(m_window.get());
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i)
        names << window->child(i)->text(QAccessible::Name);
    // Axis numbers and axis titles would only be noise when read one by one; the graph's
    // description gives the axes in words instead.
    for (const QString& repeated :
         {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("50"),
          QStringLiteral("500"), QStringLiteral("h [m]"), QStringLiteral("s [m]")})
        QVERIFY2(!names.contains(repeated), qPrintable(repeated));
    QVERIFY(names.contains(QStringLiteral("Graf letu koule")));
    QVERIFY(names.contains(QStringLiteral("Vystřelit")));
    // indexOfChild() returns -1 for what is no child, so the scene widget is absent from the tree.
    QCOMPARE(window->indexOfChild(of(controlsOf(*m_window).scene)), -1);
    QAccessibleInterface* fire = of(controlsOf(*m_window).btnHodit);
    // With some widgets left out, child() and indexOfChild() have to skip the same ones, or the
    // indices drift apart. Going there and back must end at the same button.
    QCOMPARE(window->child(window->indexOfChild(fire)), fire);
}

void TestAccessibility::labelsHaveTheirWholeText()
{
    QCOMPARE(of(m_window->findChild<QLabel*>(QStringLiteral("Label4")))->text(QAccessible::Name),
             QStringLiteral("Výška h₀"));
    QCOMPARE(of(m_window->findChild<QLabel*>(QStringLiteral("Label5")))->text(QAccessible::Name),
             QStringLiteral("Rychlost v₀"));
    // Position 162 is 16.2 m/s², and the name has to include the unit and the raised two.
    controlsOf(*m_window).trbG->setValue(162);
    QCOMPARE(of(controlsOf(*m_window).lblG)->text(QAccessible::Name), QStringLiteral("16,20 m/s²"));
}

void TestAccessibility::graphDescribesItself()
{
    QAccessibleInterface* graph = of(controlsOf(*m_window).imgPaint);
    QCOMPARE(graph->role(), QAccessible::Chart);
    QCOMPARE(graph->text(QAccessible::Description),
             QStringLiteral("Vodorovná osa s: vzdálenost od 0 do 500 m. Svislá osa h: výška od 0 "
                            "do 10 m. Zatím žádná dráha."));
    // The first shot uses the starting values. Its range follows from v₀·√(2h₀/g): √(12/9.8) is
    // about 1.1066 s, times 200 m/s gives 221.31 m. At 150 m/s the same time gives 165.99 m.
    fireAndLand();
    controlsOf(*m_window).trbV0->setValue(1500);
    // The second shot is fired but not flown, and the description must already give its range.
    m_window->lesson().fire();
    QVERIFY2(
        graph->text(QAccessible::Description)
            .endsWith(QStringLiteral("Dráha 1, oranžová: h₀ = 6,00 m, v₀ = 200,00 m/s, g = "
                                     "9,80 m/s², dolet 221,31 m. Dráha 2, červená: h₀ = "
                                     "6,00 m, v₀ = 150,00 m/s, g = 9,80 m/s², dolet 165,99 m.")),
        qPrintable(graph->text(QAccessible::Description)));
    // The reset clears the trails but leaves the speed slider at 150 m/s; the twin's figures below
    // depend on that.
    m_window->lesson().reset();
    QVERIFY(graph->text(QAccessible::Description).endsWith(QStringLiteral("Zatím žádná dráha.")));

    // A twin with air resistance is told after its shot while it is drawn.
    QAction* air = m_window->findChild<QAction*>(QStringLiteral("actOdpor"));
    QVERIFY(air);
    air->setChecked(true);
    fireAndLand();
    const QString withTwin = graph->text(QAccessible::Description);
    // v₀ = 150 m/s: 161,19 m with air, as worked out independently.
    QVERIFY2(withTwin.endsWith(QStringLiteral("dolet 165,99 m. Její dvojče s odporem vzduchu, "
                                              "litinová dělová koule: dolet 161,19 m.")),
             qPrintable(withTwin));
    // Switching the resistance off removes the twin from the text, while the shot it belonged to
    // stays.
    air->setChecked(false);
    QVERIFY(graph->text(QAccessible::Description).endsWith(QStringLiteral("dolet 165,99 m.")));
}

// Drawn, not widgets, they are still where a screen reader's review finds
// them: graphics among the window's parts, in the places they are drawn.
void TestAccessibility::ballAndCannonAreDrawnParts()
{
    QAccessibleInterface* window = of(m_window.get());
    // Searches the window's direct children by name, as the drawn parts have no widget to look up.
    // It gives null if there is none, hence the check before the parts are used.
    const auto part = [window](const QString& name) -> QAccessibleInterface* {
        for (int i = 0; i < window->childCount(); ++i) {
            if (window->child(i)->text(QAccessible::Name) == name)
                return window->child(i);
        }
        return nullptr;
    };
    // Accessible rectangles are in screen coordinates, the scene's boxes in the window's, so the
    // corner is mapped and the size kept.
    const auto onScreen = [this](QRect box) {
        return QRect(m_window->mapToGlobal(box.topLeft()), box.size());
    };
    QAccessibleInterface* ball = part(QStringLiteral("Koule"));
    QAccessibleInterface* cannon = part(QStringLiteral("Dělo"));
    QVERIFY(ball && cannon);
    QCOMPARE(ball->role(), QAccessible::Graphic);
    QCOMPARE(cannon->role(), QAccessible::Graphic);
    QCOMPARE(ball->parent(), window);
    // Child order is the order a reader steps through: ball, cannon, then the height slider.
    QVERIFY(window->indexOfChild(ball) < window->indexOfChild(cannon));
    QVERIFY(window->indexOfChild(cannon) < window->indexOfChild(of(controlsOf(*m_window).trbH0)));
    QCOMPARE(cannon->rect(), onScreen(controlsOf(*m_window).scene->cannonBox()));
    // A copy from before the shot. The interface itself follows the ball, so the later rect()
    // calls give the landing place.
    const QRect atStart = ball->rect();
    QCOMPARE(atStart, onScreen(controlsOf(*m_window).scene->ballBox()));
    fireAndLand();
    QCOMPARE(ball->rect(), onScreen(controlsOf(*m_window).scene->ballBox()));
    QVERIFY(ball->rect().x() > atStart.x());
}

void TestAccessibility::picturesOfferPress_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::newRow("loudspeaker") << "imgVyklad"
                                 << "Výklad (F1)";
    QTest::newRow("close glyph") << "Image2"
                                 << "Zavřít";
}

void TestAccessibility::picturesOfferPress()
{
    QFETCH(QString, picture);
    QFETCH(QString, name);
    auto* widget = m_window->findChild<QWidget*>(picture);
    QAccessibleInterface* accessible = of(widget);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QTEST(accessible->text(QAccessible::Name), "name");
    QCOMPARE(accessible->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    // Press is offered without a stop for the Tab key, and the accessible state has to agree with
    // the widget's focus policy.
    QVERIFY(!accessible->state().focusable);
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    // The press does what a click does; the window's own answer (quitting,
    // playing) is not part of this test.
    QObject::disconnect(widget, nullptr, m_window.get(), nullptr);
    // The two pictures have differently named signals, so the spy picks one by name at run time.
    QSignalSpy clicked(widget,
                       picture == QLatin1String("Image2") ? SIGNAL(clicked()) : SIGNAL(click()));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Counted with no wait, so the press must emit its signal synchronously, unlike the fire
    // button's animated click, and exactly once.
    QCOMPARE(clicked.count(), 1);
}

void TestAccessibility::windowIsTheApplicationsFrame()
{
    QCOMPARE(of(m_window.get())->role(), QAccessible::Window);
    // The title is a picture, so its heading role and its name can't come from any text of its
    // own.
    QAccessibleInterface* title = of(controlsOf(*m_window).Image3);
    QCOMPARE(title->role(), QAccessible::Heading);
    QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Zorbalet"));
}

ZORBALET_WINDOW_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
