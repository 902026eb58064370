// SPDX-License-Identifier: GPL-3.0-or-later
// The captions in time with the voice, as a user hears and sees them: the
// explanation plays into the null sink with captions on, in each language the
// program speaks, the sentences are found in what the sink's monitor heard by
// its pauses, and each caption must have appeared within 150 ms of its
// sentence's first sound. Without a sound server the captions run on the
// clock.
#include "CaptionOverlay.h"
#include "FormControls.h"
#include "Main.h"
#include "ShownWindow.h"
#include "SinkRecorder.h"
#include "model/CueReader.h"
#include "model/Language.h"
#include "narration/Narration.h"

#include <QResource>

#include <cmath>
#include <memory>

namespace {

constexpr int kWindow = kRate / 200;                // 5 ms of samples
constexpr double kQuiet = -45.0;                    // dBFS; speech peaks near -1 dBFS
constexpr qint64 kSentencePause = kRate * 15 / 100; // 150 ms; commas pause less
constexpr qint64 kToleranceMs = 150;

const QString kCzechCaptions = QStringLiteral(":/WAVE/commentary.vtt");

QList<Cue> shippedCues(const QString& resource = kCzechCaptions)
{
    const QResource file(resource);
    const QByteArray bytes = file.uncompressedData();
    return readCues(bytes.constData(), bytes.size()).cues;
}

// Where sentences start in what was heard: the first sound, and the first
// sound after each of the longest pauses, as many as there are cues.
std::vector<qint64> sentenceStarts(const Samples& heard, qsizetype sentences)
{
    const double quietEnergy = std::pow(32768.0 * std::pow(10.0, kQuiet / 20.0), 2) * kWindow;
    std::vector<bool> loud;
    for (std::size_t from = 0; from + kWindow <= heard.size(); from += kWindow) {
        double energy = 0.0;
        for (std::size_t i = from; i < from + kWindow; ++i)
            energy += double(heard[i]) * heard[i];
        loud.push_back(energy > quietEnergy);
    }
    const auto first = std::find(loud.begin(), loud.end(), true);
    if (first == loud.end())
        return {};
    struct Pause
    {
        qint64 length;
        qint64 end; // the first loud window after it
    };
    std::vector<Pause> pauses;
    qint64 quietFrom = -1;
    for (auto w = qint64(first - loud.begin()); w < qint64(loud.size()); ++w) {
        if (!loud[std::size_t(w)] && quietFrom < 0)
            quietFrom = w;
        if (loud[std::size_t(w)] && quietFrom >= 0) {
            pauses.push_back({w - quietFrom, w});
            quietFrom = -1;
        }
    }
    std::sort(pauses.begin(), pauses.end(),
              [](const Pause& a, const Pause& b) { return a.length > b.length; });
    std::vector<qint64> starts{qint64(first - loud.begin()) * kWindow};
    for (std::size_t i = 0; i + 1 < std::size_t(sentences) && i < pauses.size(); ++i)
        if (pauses[i].length * kWindow >= kSentencePause)
            starts.push_back(pauses[i].end * kWindow);
    std::sort(starts.begin(), starts.end());
    return starts;
}

} // namespace

Q_DECLARE_METATYPE(Language)

class TestCaptionTiming : public QObject
{
    Q_OBJECT

private slots:
    void captionsAppearWithTheirSentences_data();
    void captionsAppearWithTheirSentences();
    void captionsRunOnTheClockWithoutSound();
};

void TestCaptionTiming::captionsAppearWithTheirSentences_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("cueFile");

    QTest::newRow("Czech") << Language::Czech << kCzechCaptions;
    // The Czech voice, heard with captions of its own.
    QTest::newRow("Slovak") << Language::Slovak << QStringLiteral(":/WAVE/commentary-sk.vtt");
    QTest::newRow("English") << Language::English << QStringLiteral(":/WAVE/commentary-en.vtt");
}

void TestCaptionTiming::captionsAppearWithTheirSentences()
{
    QFETCH(Language, language);
    QFETCH(QString, cueFile);
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const QList<Cue> cues = shippedCues(cueFile);
    QCOMPARE(cues.size(), 6);
    const auto window = openWindow();
    QVERIFY(window);
    auto* narration = window->findChild<Narration*>();
    QVERIFY(narration);
    narration->setLanguage(language);
    auto* captions = window->findChild<CaptionOverlay*>(QStringLiteral("captions"));
    QVERIFY(captions);
    QTest::keyClick(window.get(), Qt::Key_C);
    QVERIFY(captions->captionsOn());

    SinkRecorder recorder;
    QVERIFY(recorder.start());
    // Where in what the monitor heard each caption appeared.
    QStringList shown;
    std::vector<qint64> shownAt;
    connect(captions, &CaptionOverlay::announced, this, [&](const QString& text) {
        shownAt.push_back(recorder.samplesSoFar());
        shown.append(text);
    });
    clickLoudspeaker(*window);
    QTRY_VERIFY_WITH_TIMEOUT(!captions->isVisible() && shown.size() == cues.size(), 6 * kPlenty);
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);
    const Samples heard = recorder.stop();

    for (qsizetype i = 0; i < cues.size(); ++i)
        QCOMPARE(shown[i], cues[i].text);
    const std::vector<qint64> starts = sentenceStarts(heard, cues.size());
    QCOMPARE(starts.size(), std::size_t(cues.size()));
    QString report;
    qint64 worst = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const qint64 errorMs = (shownAt[i] - starts[i]) * 1000 / kRate;
        report += QStringLiteral(" %1%2").arg(errorMs > 0 ? "+" : "").arg(errorMs);
        worst = std::max(worst, std::abs(errorMs));
    }
    qInfo("captions appeared, against their sentences' first sound (ms):%s", qPrintable(report));
    QVERIFY2(worst <= kToleranceMs, qPrintable(report));
}

void TestCaptionTiming::captionsRunOnTheClockWithoutSound()
{
    if (soundServerReachable())
        QSKIP("a sound server is reachable; tst_captiontiming_silent runs this without one");
    const QList<Cue> cues = shippedCues();
    const auto window = openWindow();
    QVERIFY(window);
    auto* captions = window->findChild<CaptionOverlay*>(QStringLiteral("captions"));
    QVERIFY(captions);
    QTest::keyClick(window.get(), Qt::Key_C);

    QStringList shown;
    connect(captions, &CaptionOverlay::announced, this,
            [&](const QString& text) { shown.append(text); });
    clickLoudspeaker(*window);
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, kPlenty);
    QCOMPARE(shown, (QStringList{cues[0].text, cues[1].text}));
    // A second click starts the captions from the beginning again.
    clickLoudspeaker(*window);
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 3, kPlenty);
    QCOMPARE(shown.last(), cues[0].text);
    QVERIFY(captions->isVisible());
    // Off: the caption goes at once.
    QTest::keyClick(window.get(), Qt::Key_C);
    QVERIFY(!captions->isVisible());
}

QTEST_MAIN(TestCaptionTiming)
#include "tst_captiontiming.moc"
