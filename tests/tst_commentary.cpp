// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken explanation behind the loudspeaker, as a user hears and sees it:
// the tests listen to the sound server's output, count its streams and look
// at the loudspeaker's pixels.
#include "FormControls.h"
#include "HeardSound.h"
#include "Main.h"
#include "PixelCount.h"
#include "ShownWindow.h"
#include "SinkRecorder.h"
#include "Tone.h"
#include "model/WaveReader.h"
#include "platform/WavePlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <vector>

namespace {

// Clicks the loudspeaker while recording the sink, and checks that what is
// heard is the start of the recording at its own level.
void clickAndHearTheStart(TfrmMain& window, const Loudness& reference)
{
    hearTheStart([&] { clickLoudspeaker(window); }, reference);
}

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlack = 0x000000;

} // namespace

class TestCommentary : public QObject
{
    Q_OBJECT

private slots:
    void clickPlaysTheRecording();
    void clickAgainStartsFromTheBeginning();
    void neverTwoStreamsAtOnce();
    void closingTheWindowSilencesIt();
    void shortSoundIsHeardToTheEnd();
    void aBusyMomentDoesNotCutTheSoundShort();
    void hoverShowsTheRedLoudspeaker_data();
    void hoverShowsTheRedLoudspeaker();
};

void TestCommentary::clickPlaysTheRecording()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const auto window = openWindow();
    QVERIFY(window);
    const Loudness reference = recordingStart();
    QCOMPARE(reference.size(), std::size_t(kStartWindows));

    clickAndHearTheStart(*window, reference);
}

void TestCommentary::clickAgainStartsFromTheBeginning()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const auto window = openWindow();
    QVERIFY(window);
    const Loudness reference = recordingStart();

    clickLoudspeaker(*window);
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
    QTest::qWait(2500);

    // Had the first click's sound gone on, the speech from 2.5 s on would be
    // heard, whose loudness correlates with the start by 0.3 at best.
    clickAndHearTheStart(*window, reference);
}

void TestCommentary::neverTwoStreamsAtOnce()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const auto window = openWindow();
    QVERIFY(window);

    // Clicks in quick succession and slow ones; the server is asked again
    // and again in between.
    int most = 0;
    int samples = 0;
    for (const int pause : {0, 10, 40, 100, 0, 250, 500, 0, 1000}) {
        clickLoudspeaker(*window);
        QElapsedTimer since;
        since.start();
        do {
            const int streams = playingStreams();
            QVERIFY(streams >= 0);
            most = std::max(most, streams);
            ++samples;
            QTest::qWait(5);
        } while (since.elapsed() < pause);
    }
    qInfo("%d samples of the server's streams, at most %d at once", samples, most);
    QCOMPARE(most, 1);
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
}

void TestCommentary::closingTheWindowSilencesIt()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    auto window = openWindow();
    QVERIFY(window);
    clickLoudspeaker(*window);
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
    QTest::qWait(1000);

    QElapsedTimer closing;
    closing.start();
    window.reset();
    qInfo("the window was destroyed in %lld ms", closing.elapsed());
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);

    SinkRecorder recorder;
    QVERIFY(recorder.start());
    QTest::qWait(1500);
    const double rms = loudest(recorder.stop());
    QVERIFY2(rms < 30.0, qPrintable(QStringLiteral("still heard at RMS %1").arg(rms)));
}

void TestCommentary::shortSoundIsHeardToTheEnd()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    // The player has handed the whole tone over long before the server has
    // played it out, which is what happens at the end of every recording.
    constexpr int kToneMs = 500;
    const QByteArray wave = toneWave(kToneMs);
    QVERIFY(readWave(wave.constData(), wave.size()));

    SinkRecorder recorder;
    QVERIFY(recorder.start());
    WavePlayer player;
    player.play(wave.constData(), wave.size());
    QVERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kPlenty);
    // The stream is closed once the tone is over.
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);
    const int heardMs = toneHeardMs(recorder.stop());
    qInfo("a %d-ms tone was heard for %d ms", kToneMs, heardMs);
    QVERIFY2(std::abs(heardMs - kToneMs) <= 60,
             qPrintable(QStringLiteral("heard for %1 ms").arg(heardMs)));
}

void TestCommentary::aBusyMomentDoesNotCutTheSoundShort()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    // The program is fed to the server while it plays; a moment in which
    // the program is too busy to feed it empties the server's buffer, and
    // the sound must go on from where it was, not end there.
    constexpr int kToneMs = 1500;
    const QByteArray wave = toneWave(kToneMs);
    SinkRecorder recorder;
    QVERIFY(recorder.start());
    WavePlayer player;
    player.play(wave.constData(), wave.size());
    QTest::qWait(700);
    QThread::msleep(400); // the event loop stands still
    QTest::qWait(100);
    QVERIFY2(player.isPlaying(), "the sound ended when the server ran dry");
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), kPlenty);
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);
    const int heardMs = toneHeardMs(recorder.stop());
    qInfo("a %d-ms tone with a busy moment in it was heard for %d ms", kToneMs, heardMs);
    QVERIFY2(std::abs(heardMs - kToneMs) <= 60,
             qPrintable(QStringLiteral("heard for %1 ms").arg(heardMs)));
}

void TestCommentary::hoverShowsTheRedLoudspeaker_data()
{
    QTest::addColumn<bool>("playing");
    QTest::newRow("silent") << false;
    QTest::newRow("while playing") << true;
}

void TestCommentary::hoverShowsTheRedLoudspeaker()
{
    QFETCH(bool, playing);
    const auto window = openWindow();
    QVERIFY(window);
    THoverImage* loudspeaker = controlsOf(*window).imgVyklad;
    const int shapePixels = pixelsOf(controlsOf(*window).imgVykladOff->picture().toImage(), kBlack);
    QVERIFY(shapePixels > 0);
    QCOMPARE(pixelsOf(controlsOf(*window).imgVykladOn->picture().toImage(), kRed), shapePixels);

    if (playing) {
        QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
        clickLoudspeaker(*window);
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
        // The click left the pointer on the loudspeaker; it goes away first.
        QTest::mouseMove(window.get(), QPoint(4, 4));
        QTRY_COMPARE(pixelsOf(loudspeaker->grab().toImage(), kBlack), shapePixels);
    }
    QCOMPARE(pixelsOf(loudspeaker->grab().toImage(), kBlack), shapePixels);
    QCOMPARE(pixelsOf(loudspeaker->grab().toImage(), kRed), 0);

    QTest::mouseMove(loudspeaker, loudspeaker->rect().center());
    QTRY_COMPARE(pixelsOf(loudspeaker->grab().toImage(), kRed), shapePixels);
    QCOMPARE(pixelsOf(loudspeaker->grab().toImage(), kBlack), 0);

    // Off the loudspeaker, onto the window beside it.
    QTest::mouseMove(window.get(),
                     loudspeaker->geometry().center() - QPoint(loudspeaker->width(), 0));
    QTRY_COMPARE(pixelsOf(loudspeaker->grab().toImage(), kBlack), shapePixels);
    QCOMPARE(pixelsOf(loudspeaker->grab().toImage(), kRed), 0);

    if (playing)
        QCOMPARE(playingStreams(), 1);
}

QTEST_MAIN(TestCommentary)
#include "tst_commentary.moc"
