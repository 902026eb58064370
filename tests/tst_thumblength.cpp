// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"
#include "SliderThumb.h"
#include "WindowTestMain.h"
#include "platform/ThumbLengthStyle.h"

#include <QSlider>
#include <QTest>

#include <memory>

class TestThumbLength : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_window.reset(); }

    void thumbSpansTrackEnds_data();
    void thumbSpansTrackEnds();
    void styleOptionAloneNamesTheSlider();
    void sliderWithoutLengthKeepsBaseStyle();
    void dragFollowsPointer_data();
    void dragFollowsPointer();

private:
    QSlider* slider(const QString& name) const;
    std::unique_ptr<TfrmMain> m_window;
};

void TestThumbLength::init()
{
    m_window = std::make_unique<TfrmMain>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QSlider* TestThumbLength::slider(const QString& name) const
{
    return m_window->findChild<QSlider*>(name);
}

void TestThumbLength::thumbSpansTrackEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("height") << "trbH0";
    QTest::newRow("speed") << "trbV0";
    QTest::newRow("gravity") << "trbG";
    QTest::newRow("animation speed") << "trbRychlost";
}

// The thumb is 20 px long and travels from the slider's left end to its right
// end, neither short of it nor beyond.
void TestThumbLength::thumbSpansTrackEnds()
{
    QFETCH(QString, name);
    QSlider* control = slider(name);
    QVERIFY(control);

    control->setValue(control->minimum());
    QCOMPARE(thumb(control).width(), 20);
    QCOMPARE(thumb(control).left(), 0);
    control->setValue(control->maximum());
    QCOMPARE(thumb(control).width(), 20);
    QCOMPARE(thumb(control).right(), control->width() - 1);
}

// Fusion asks some measures without the widget; the option still names it.
void TestThumbLength::styleOptionAloneNamesTheSlider()
{
    const QSlider* control = slider(QStringLiteral("trbH0"));
    const QStyleOptionSlider option = sliderOption(control);
    QCOMPARE(option.styleObject, control);
    QCOMPARE(control->style()->pixelMetric(QStyle::PM_SliderLength, &option, nullptr), 20);
}

void TestThumbLength::sliderWithoutLengthKeepsBaseStyle()
{
    QSlider plain(Qt::Horizontal);
    plain.resize(150, 30);
    const QStyleOptionSlider option = sliderOption(&plain);
    auto* style = qobject_cast<QProxyStyle*>(plain.style());
    QVERIFY(style);
    QCOMPARE(thumb(&plain).width(),
             style->baseStyle()->pixelMetric(QStyle::PM_SliderLength, &option, &plain));
    QVERIFY(thumb(&plain).width() != 20);
}

void TestThumbLength::dragFollowsPointer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pixels"); // how far the pointer moves, right if positive
    QTest::newRow("speed, 1 px right") << "trbV0" << 2000 << 1;
    QTest::newRow("speed, 37 px right") << "trbV0" << 2000 << 37;
    QTest::newRow("speed, 25 px left") << "trbV0" << 2000 << -25;
    QTest::newRow("height, 40 px right") << "trbH0" << 60 << 40;
    QTest::newRow("gravity, 60 px left") << "trbG" << 98 << -60;
}

// Dragged by the pointer, the thumb stays under it: the value it reaches puts
// the thumb exactly as far from where it was as the pointer went, to within
// the width of one step.
void TestThumbLength::dragFollowsPointer()
{
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(int, pixels);
    QSlider* control = slider(name);
    QVERIFY(control);
    control->setValue(start);

    const QRect before = thumb(control);
    const QPoint grip = before.center();
    QTest::mousePress(control, Qt::LeftButton, {}, grip);
    QTest::mouseMove(control, grip + QPoint(pixels, 0));
    QTest::mouseRelease(control, Qt::LeftButton, {}, grip + QPoint(pixels, 0));

    const int travel = control->width() - 20;
    const double stepWidth = double(travel) / (control->maximum() - control->minimum());
    QVERIFY2(control->value() != start, "the drag did not move the slider");
    const int moved = thumb(control).left() - before.left();
    QVERIFY2(std::abs(moved - pixels) <= std::max(1.0, stepWidth),
             qPrintable(QStringLiteral("the thumb moved %1 px for %2 px of the pointer")
                            .arg(moved)
                            .arg(pixels)));
    // And the value is the one the 20-px thumb's travel gives for that place.
    QCOMPARE(control->value(),
             QStyle::sliderValueFromPosition(control->minimum(), control->maximum(),
                                             before.left() + pixels, travel));
}

ZORBALET_WINDOW_TEST_MAIN(TestThumbLength)
#include "tst_thumblength.moc"
