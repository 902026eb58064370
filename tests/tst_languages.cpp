// SPDX-License-Identifier: GPL-3.0-or-later
// The program in Czech, Slovak and English, switched from the context menu
// while it runs: every text follows, numbers take the language's separator,
// and switching back leaves the window as a start in Czech shows it, with
// the trails, the views and the flight kept.
#include "FormControls.h"
#include "Main.h"
#include "ShotTableWindow.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"
#include "platform/ProgramLanguage.h"
#include "views/DragView.h"
#include "views/TeachingViews.h"
#include "views/VelocityView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSlider>
#include <QTableView>
#include <QTest>

#include <memory>

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void switchingBackLeavesTheWindowAsAtStart();
    void everyTextSwitches_data();
    void everyTextSwitches();
    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();

private:
    QAction* action(const QString& name) const { return m_window->findChild<QAction*>(name); }
    // The language chosen from the menu, and the change it posts delivered.
    void choose(const char* code) const
    {
        action(QLatin1String("actJazyk_") + QLatin1String(code))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Fires and ticks until the shot lands, switching to the language at a
    // tick if given; returns the landing tick.
    int land(int switchAtTick = -1, const char* code = nullptr);
    // Every view on, a landed shot under them, and the shot table open.
    void everythingShown();
    QStringList shownTexts() const;
    // The window as shown, but for the sliders, whose ticks Fusion may paint
    // from another cache state.
    QImage window() const;

    std::unique_ptr<TfrmMain> m_window;
};

void TestLanguages::init()
{
    m_window = std::make_unique<TfrmMain>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestLanguages::cleanup()
{
    m_window.reset();
    ProgramLanguage::set(Language::Czech);
}

int TestLanguages::land(int switchAtTick, const char* code)
{
    m_window->lesson().fire();
    for (int tick = 1; tick <= 100000; ++tick) {
        if (tick == switchAtTick)
            choose(code);
        m_window->lesson().tick();
        if (!controlsOf(*m_window).tmrMain->isActive())
            return tick;
    }
    return -1;
}

void TestLanguages::everythingShown()
{
    for (const char* view : {"actVypocet", "actVolnyPad", "actZnacky", "actRychlost", "actOdpor"})
        action(QLatin1String(view))->trigger();
    QVERIFY(land() > 0);
    action(QStringLiteral("actTabulka"))->trigger();
    QVERIFY(m_window->findChild<ShotTableWindow*>());
}

QImage TestLanguages::window() const
{
    QImage shown = m_window->grab().toImage();
    QPainter painter(&shown);
    for (const QSlider* slider : m_window->findChildren<QSlider*>())
        painter.fillRect(slider->geometry(), Qt::black);
    return shown;
}

void TestLanguages::switchingBackLeavesTheWindowAsAtStart()
{
    everythingShown();
    const int landing = land();
    // A second shot in flight, half-way.
    m_window->lesson().fire();
    for (int tick = 1; tick < landing / 2; ++tick)
        m_window->lesson().tick();
    const QImage before = window();
    auto* table = m_window->findChild<ShotTableWindow*>();
    const QImage tableBefore = table->grab().toImage();

    choose("sk");
    choose("en");
    QVERIFY(window() != before);
    QVERIFY(table->grab().toImage() != tableBefore);
    choose("cs");
    QCOMPARE(window(), before);
    QCOMPARE(table->grab().toImage(), tableBefore);
    QCOMPARE(action(QStringLiteral("actVypocet"))->text(), QStringLiteral("Výpočet"));
    QVERIFY(action(QStringLiteral("actJazyk_cs"))->isChecked());

    // The flight went on where it was, and lands on its tick, as does a
    // shot during which the language changes.
    int tick = landing / 2;
    while (controlsOf(*m_window).tmrMain->isActive() && tick <= landing) {
        m_window->lesson().tick();
        ++tick;
    }
    QCOMPARE(tick - 1, landing);
    QCOMPARE(land(landing / 3, "en"), landing);
}

void TestLanguages::everyTextSwitches_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("foreign");
    QTest::addColumn<QString>("fire");
    // Letters that Czech has and the language has not: any left in a text
    // shows a text left in Czech.
    QTest::newRow("Slovak") << QByteArray("sk") << QStringLiteral("[ěřůĚŘŮ]")
                            << QStringLiteral("Vystreliť");
    QTest::newRow("English") << QByteArray("en")
                             << QStringLiteral("[ěščřžýáíéóúůňťďĚŠČŘŽÝÁÍÉÓÚŮŇŤĎ]")
                             << QStringLiteral("Fire");
}

void TestLanguages::everyTextSwitches()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, foreign);
    everythingShown();
    choose(code.constData());
    QTEST(controlsOf(*m_window).btnHodit->text(), "fire");
    const QRegularExpression czech(foreign);
    QStringList left;
    for (const QString& text : shownTexts())
        if (text.contains(czech))
            left << text;
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

QStringList TestLanguages::shownTexts() const
{
    QStringList texts;
    const auto table = m_window->findChild<ShotTableWindow*>();
    for (const QWidget* window : std::initializer_list<const QWidget*>{m_window.get(), table}) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            texts << button->text() << button->toolTip();
        // The languages' own names stay as they are, each in its language.
        for (const QAction* item : window->findChildren<QAction*>())
            if (!item->objectName().startsWith(QLatin1String("actJazyk_")))
                texts << item->text();
        texts << window->windowTitle();
        // What screen readers hear, the parts drawn on the window among it.
        QList<QAccessibleInterface*> parts{
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(window))};
        while (!parts.isEmpty()) {
            QAccessibleInterface* part = parts.takeLast();
            for (const QAccessible::Text kind :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                texts << part->text(kind);
            for (int i = 0; i < part->childCount(); ++i)
                if (QAccessibleInterface* child = part->child(i))
                    parts << child;
        }
    }
    const QAbstractItemModel* rows = table->findChild<QTableView*>()->model();
    for (int column = 0; column < rows->columnCount(); ++column)
        texts << rows->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < rows->rowCount(); ++row)
        for (int column = 0; column < rows->columnCount(); ++column)
            for (const int role :
                 {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                texts << rows->data(rows->index(row, column), role).toString();
    // The picture's own words.
    const auto& teaching = *m_window->findChild<TeachingViews*>();
    texts << teaching.solutionLines() << teaching.marksLegend();
    const auto& drag = *m_window->findChild<DragView*>();
    texts << drag.legend() << drag.rangeText() << m_window->findChild<VelocityView*>()->legend();
    return texts;
}

void TestLanguages::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("gravity");
    QTest::newRow("Czech") << QByteArray("cs") << QStringLiteral("Dolet: s = 221,31 m")
                           << QStringLiteral("6,00 m") << QStringLiteral("9,80 m/s");
    QTest::newRow("Slovak") << QByteArray("sk") << QStringLiteral("Dolet: s = 221,31 m")
                            << QStringLiteral("6,00 m") << QStringLiteral("9,80 m/s");
    QTest::newRow("English") << QByteArray("en") << QStringLiteral("Range: s = 221.31 m")
                             << QStringLiteral("6.00 m") << QStringLiteral("9.80 m/s");
}

void TestLanguages::numbersFollowTheLanguage()
{
    QFETCH(QByteArray, code);
    // The decimal comma of Czech does not come from the machine's format.
    ProgramLanguage::set(Language::Czech);
    QLocale::setDefault(QLocale(QLocale::Czech));
    m_window->lesson().fire();
    choose("en");
    choose(code.constData());
    const FormControls& controls = controlsOf(*m_window);
    QTEST(controls.lblDolet->text(), "range");
    QTEST(controls.lblH0->text(), "height");
    QTEST(controls.lblG->text(), "gravity");
    // Each label holds its whole text.
    for (const QLabel* label : {controls.lblDolet, controls.lblH0, controls.lblG})
        QVERIFY(label->width() >= label->sizeHint().width());
}

ZORBALET_WINDOW_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
