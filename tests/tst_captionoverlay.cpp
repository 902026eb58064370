// SPDX-License-Identifier: GPL-3.0-or-later
// The caption over the scene, driven by a position the test sets: which text
// shows when, in how many lines, where, in what colours, and what screen
// readers are told.
#include "CaptionOverlay.h"
#include "WindowTestMain.h"
#include "model/OverlayPlacement.h"

#include <QAccessible>
#include <QFontInfo>

#include <optional>

Q_DECLARE_METATYPE(OverlayPlacement::KeepClear)

namespace {

const QString kShort = QStringLiteral("Teď si ukážeme vodorovný vrh.");
const QString kLong = QStringLiteral(
    "Doba letu té je odmocnina ze dvou há nula lomeno gé, takže nezávisí na rychlosti vé nula. "
    "Posuvníky nastavte výšku, rychlost a tíhové zrychlení a stiskněte Vystřelit, a pak znovu.");
const QList<Cue> kCues{{QStringLiteral("1"), 1000, 2000, kShort},
                       {QStringLiteral("2"), 3000, 9000, kLong}};
// The scene right of the vertical axis, above the ground line.
const QRect kArea(QPoint(60, 0), QPoint(779, 479));

} // namespace

class TestCaptionOverlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheCueAtThePosition_data();
    void showsTheCueAtThePosition();
    void longCueShowsTwoLinesAtATime();
    void hangsCentredFromTheAreasTop();
    void movesAsideFromTrailsAndPanels_data();
    void movesAsideFromTrailsAndPanels();
    void whiteOnTranslucentBlack();
    void announcesEachCueOnce();
    void offShowsNothingWhilePlaying();
    void formulaStaysWholeAndIsReadInWords_data();
    void formulaStaysWholeAndIsReadInWords();

private:
    std::unique_ptr<QWidget> m_scene;
    CaptionOverlay* m_overlay = nullptr;
    std::optional<qint64> m_now;
};

void TestCaptionOverlay::init()
{
    m_scene = std::make_unique<QWidget>();
    m_scene->resize(800, 600);
    m_overlay = new CaptionOverlay(m_scene.get());
    m_overlay->setCues(kCues);
    m_overlay->setArea(kArea);
    m_overlay->setPositionSource([this] { return m_now; });
    m_overlay->setCaptionsOn(true);
    m_scene->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_scene.get()));
    m_now = 0;
    m_overlay->start();
}

void TestCaptionOverlay::cleanup()
{
    m_scene.reset();
}

void TestCaptionOverlay::showsTheCueAtThePosition_data()
{
    QTest::addColumn<std::optional<qint64>>("position");
    QTest::addColumn<QString>("shown"); // the lines joined by a space

    QTest::newRow("before the first cue") << std::optional<qint64>(999) << QString();
    QTest::newRow("at its start") << std::optional<qint64>(1000) << kShort;
    QTest::newRow("at its last millisecond") << std::optional<qint64>(1999) << kShort;
    QTest::newRow("in the pause after it") << std::optional<qint64>(2000) << QString();
    QTest::newRow("after the last") << std::optional<qint64>(9000) << QString();
    QTest::newRow("the sound stopped") << std::optional<qint64>() << QString();
}

void TestCaptionOverlay::showsTheCueAtThePosition()
{
    QFETCH(std::optional<qint64>, position);
    QFETCH(QString, shown);

    m_now = position;
    m_overlay->refresh();
    QCOMPARE(m_overlay->shownLines().join(u' '), shown);
    QCOMPARE(m_overlay->isVisible(), !shown.isEmpty());
}

void TestCaptionOverlay::longCueShowsTwoLinesAtATime()
{
    // Through the whole cue the lines shown, one pair after another, are
    // the cue's words in order, never more than two lines, each within the
    // area.
    const QFontMetrics metrics(m_overlay->font());
    QStringList seen;
    QStringList pages;
    for (qint64 ms = 3000; ms < 9000; ms += 10) {
        m_now = ms;
        m_overlay->refresh();
        const QStringList lines = m_overlay->shownLines();
        QVERIFY2(!lines.isEmpty() && lines.size() <= 2, qPrintable(lines.join(u'|')));
        for (const QString& line : lines)
            QVERIFY(metrics.horizontalAdvance(line) <= kArea.width());
        if (pages.isEmpty() || pages.last() != lines.join(u'|')) {
            pages.append(lines.join(u'|'));
            seen += lines;
        }
    }
    qInfo("%lld pages: %s", pages.size(), qPrintable(pages.join(QStringLiteral(" / "))));
    QVERIFY(pages.size() >= 2);
    QCOMPARE(seen.join(u' '), kLong);
}

void TestCaptionOverlay::hangsCentredFromTheAreasTop()
{
    m_now = 1500;
    m_overlay->refresh();
    const QRect box = m_overlay->geometry();
    QVERIFY2(kArea.contains(box), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                 .arg(box.x())
                                                 .arg(box.y())
                                                 .arg(box.width())
                                                 .arg(box.height())));
    QCOMPARE(box.top(), kArea.top());
    QVERIFY(std::abs(box.center().x() - kArea.center().x()) <= 1);
    // A short sentence takes one line and no more room than it needs.
    QVERIFY(box.width() < kArea.width());
    QCOMPARE(QFontInfo(m_overlay->font()).pixelSize(), 19);
    QCOMPARE(QFontInfo(m_overlay->font()).family(), QStringLiteral("Liberation Sans"));
}

void TestCaptionOverlay::whiteOnTranslucentBlack()
{
    // Over a white scene the background is a dark grey through which the
    // scene still shows, and the text is white.
    m_scene->setStyleSheet(QStringLiteral("background: white"));
    m_now = 1500;
    m_overlay->refresh();
    const QImage shot = m_scene->grab(m_overlay->geometry()).toImage();
    const QRgb corner = shot.pixel(1, 1);
    QVERIFY2(qGray(corner) > 40 && qGray(corner) < 110, qPrintable(QString::number(qGray(corner))));
    int white = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            white += qGray(shot.pixel(x, y)) > 240;
    QVERIFY(white > 100);
}

void TestCaptionOverlay::announcesEachCueOnce()
{
    // Screen readers read the caption as a message: the whole sentence,
    // whichever of its lines show.
    QStringList announced;
    connect(m_overlay, &CaptionOverlay::announced, this,
            [&](const QString& text) { announced.append(text); });
    QStringList names;
    for (qint64 ms = 0; ms < 9500; ms += 50) {
        m_now = ms;
        m_overlay->refresh();
        if (m_overlay->isVisible()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_overlay);
            QCOMPARE(accessible->role(), QAccessible::Notification);
            if (names.isEmpty() || names.last() != accessible->text(QAccessible::Name))
                names.append(accessible->text(QAccessible::Name));
        }
    }
    QCOMPARE(announced, (QStringList{kShort, kLong}));
    QCOMPARE(names, announced);
}

void TestCaptionOverlay::offShowsNothingWhilePlaying()
{
    m_now = 1500;
    m_overlay->setCaptionsOn(false);
    QVERIFY(m_overlay->isHidden());
    m_overlay->refresh();
    QVERIFY(m_overlay->isHidden());
    // Turned on again during the same sound, the current cue shows at once.
    m_overlay->setCaptionsOn(true);
    QCOMPARE(m_overlay->shownLines().join(u' '), kShort);
}

void TestCaptionOverlay::formulaStaysWholeAndIsReadInWords_data()
{
    QTest::addColumn<int>("width"); // of the area the caption may take

    QTest::newRow("wide: one line") << 700;
    QTest::newRow("narrow: the formula breaks from its words") << 260;
    QTest::newRow("narrower than the formula") << 90;
}

void TestCaptionOverlay::formulaStaysWholeAndIsReadInWords()
{
    QFETCH(int, width);
    const QString written =
        QStringLiteral("Doba letu t = √(2h₀ / g), takže nezávisí na rychlosti v₀.");
    QString announced;
    connect(m_overlay, &CaptionOverlay::announced, this,
            [&](const QString& text) { announced = text; });
    m_overlay->setCues({{QStringLiteral("1"), 0, 5000, written}});
    m_overlay->setArea(QRect(kArea.left(), kArea.top(), width, kArea.height()));
    QStringList seen;
    QString page;
    for (qint64 ms = 0; ms < 5000; ms += 20) {
        m_now = ms;
        m_overlay->refresh();
        const QStringList lines = m_overlay->shownLines();
        for (const QString& line : lines)
            QCOMPARE(line.count(u'('), line.count(u')'));
        if (lines.join(u'|') != page) {
            page = lines.join(u'|');
            seen += lines;
        }
    }
    qInfo("%s", qPrintable(seen.join(u'|')));
    QCOMPARE(seen.join(u' '), written);
    QCOMPARE(announced, written);
    // A screen reader gets words, not signs it may not know how to say.
    const QString name = QAccessible::queryAccessibleInterface(m_overlay)->text(QAccessible::Name);
    QVERIFY2(name.contains(QStringLiteral("odmocnina z")) && !name.contains(u'√') &&
                 !name.contains(u'₀'),
             qPrintable(name));
}

void TestCaptionOverlay::movesAsideFromTrailsAndPanels_data()
{
    QTest::addColumn<OverlayPlacement::KeepClear>("keep");
    QList<QPoint> acrossTheTop;
    for (int x = kArea.left(); x <= kArea.right(); ++x)
        acrossTheTop.append({x, kArea.top() + 10});
    QTest::newRow("a trail across the top") << OverlayPlacement::KeepClear{{}, acrossTheTop};
    QTest::newRow("a panel at the top's middle")
        << OverlayPlacement::KeepClear{{QRect(kArea.center().x() - 50, kArea.top(), 100, 60)}, {}};
}

// What the class watches stays in sight: the caption moves from its place
// to the nearest clear one, never below the area's middle, where the balls
// land.
void TestCaptionOverlay::movesAsideFromTrailsAndPanels()
{
    QFETCH(OverlayPlacement::KeepClear, keep);
    m_overlay->setKeepClear([keep] { return keep; });
    m_now = 1500;
    m_overlay->refresh();
    const QRect box = m_overlay->geometry();
    QVERIFY(kArea.contains(box));
    QVERIFY(box.bottom() <= kArea.center().y());
    for (const QRect& mark : keep.marks)
        QVERIFY(!box.intersects(mark));
    for (QPoint point : keep.trail)
        QVERIFY(!box.contains(point));
}

ZORBALET_WINDOW_TEST_MAIN(TestCaptionOverlay)
#include "tst_captionoverlay.moc"
