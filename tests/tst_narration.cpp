// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken explanation on its own, with no window: what the null sink
// hears when it plays, starts again and ends, and the time it reports for
// the captions that follow it. Without a sound server it runs on the clock
// (tst_narration_silent).
#include "HeardSound.h"
#include "SinkRecorder.h"
#include "Tone.h"
#include "narration/Narration.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

// Louder than this, a sound is still heard at the sink; speech is in the
// thousands.
constexpr double kSilentRms = 30.0;
// Between the clock and the sound's reported position, each read at its own
// moment on a machine shared with other tests.
constexpr qint64 kPositionToleranceMs = 200;
constexpr int kToneMs = 500;
constexpr int kUntilItsEnd = -1;

enum class Sound
{
    Recording,
    ShortTone
};

enum class Ending
{
    Stop,
    Destroy,
    None // it is left to play out
};

} // namespace

Q_DECLARE_METATYPE(Sound)
Q_DECLARE_METATYPE(Ending)

class TestNarration : public QObject
{
    Q_OBJECT

private slots:
    void cuesLieWithinTheRecording();
    void playIsHeardFromTheBeginning();
    void playAgainStartsOver();
    void endsInSilence_data();
    void endsInSilence();
    void runsOnTheClockWithoutSound();
};

void TestNarration::cuesLieWithinTheRecording()
{
    const Narration narration;
    QVERIFY(!narration.cues().isEmpty());
    // The captions follow the position, which never passes the length: a
    // cue beyond it would be cut short, or never shown.
    for (const Cue& cue : narration.cues())
        QVERIFY2(cue.startMs >= 0 && cue.startMs < cue.endMs && cue.endMs <= narration.lengthMs(),
                 qPrintable(QStringLiteral("%1 to %2 ms of %3 ms: %4")
                                .arg(cue.startMs)
                                .arg(cue.endMs)
                                .arg(narration.lengthMs())
                                .arg(cue.text)));
}

void TestNarration::playIsHeardFromTheBeginning()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const Loudness reference = recordingStart();
    QCOMPARE(reference.size(), std::size_t(kStartWindows));
    Narration narration;
    QSignalSpy started(&narration, &Narration::started);
    QSignalSpy stopped(&narration, &Narration::stopped);
    QVERIFY(!narration.isPlaying());
    QVERIFY(!narration.positionMs());

    hearTheStart([&] { narration.play(); }, reference);
    QCOMPARE(started.count(), 1);
    QCOMPARE(stopped.count(), 0);
    QVERIFY(narration.isPlaying());

    // The position goes on with the sound, as the captions expect it to.
    const std::optional<qint64> before = narration.positionMs();
    QVERIFY(before);
    QElapsedTimer waited;
    waited.start();
    QTest::qWait(1000);
    const std::optional<qint64> after = narration.positionMs();
    const qint64 elapsed = waited.elapsed();
    QVERIFY(after);
    qInfo("the position went on by %lld ms in %lld ms", *after - *before, elapsed);
    QVERIFY2(
        std::abs(*after - *before - elapsed) <= kPositionToleranceMs,
        qPrintable(
            QStringLiteral("from %1 to %2 ms in %3 ms").arg(*before).arg(*after).arg(elapsed)));
    QVERIFY(*after < narration.lengthMs());
}

void TestNarration::playAgainStartsOver()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const Loudness reference = recordingStart();
    Narration narration;
    QSignalSpy started(&narration, &Narration::started);
    QSignalSpy stopped(&narration, &Narration::stopped);
    narration.play();
    QTRY_VERIFY_WITH_TIMEOUT(narration.positionMs().value_or(0) >= 2500, kPlenty);

    // Had the first sound gone on, the speech from 2.5 s on would be heard,
    // whose loudness correlates with the start by 0.3 at best.
    std::optional<qint64> justAfter;
    hearTheStart(
        [&] {
            narration.play();
            justAfter = narration.positionMs();
        },
        reference);
    QVERIFY(justAfter);
    QVERIFY2(*justAfter < kPositionToleranceMs, qPrintable(QString::number(*justAfter)));
    // Whoever follows it sees the first run end and the second begin.
    QCOMPARE(started.count(), 2);
    QCOMPARE(stopped.count(), 1);
}

void TestNarration::endsInSilence_data()
{
    QTest::addColumn<Sound>("sound");
    QTest::addColumn<int>("playMs");
    QTest::addColumn<Ending>("ending");

    QTest::newRow("stopped at once") << Sound::Recording << 0 << Ending::Stop;
    QTest::newRow("stopped while heard") << Sound::Recording << 1000 << Ending::Stop;
    QTest::newRow("destroyed at once") << Sound::Recording << 0 << Ending::Destroy;
    QTest::newRow("destroyed while heard") << Sound::Recording << 1000 << Ending::Destroy;
    QTest::newRow("played out") << Sound::ShortTone << kUntilItsEnd << Ending::None;
    // Where the sound output's last request to the server can outlive it.
    QTest::newRow("destroyed at its end") << Sound::ShortTone << kUntilItsEnd << Ending::Destroy;
    QTest::newRow("stopped after its end") << Sound::ShortTone << kUntilItsEnd << Ending::Stop;
}

void TestNarration::endsInSilence()
{
    QFETCH(Sound, sound);
    QFETCH(int, playMs);
    QFETCH(Ending, ending);
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    // Declared first: the narration reads these bytes at every play.
    const QByteArray tone = toneWave(kToneMs);
    auto narration = sound == Sound::Recording
                         ? std::make_unique<Narration>()
                         : std::make_unique<Narration>(QByteArrayView(tone), QList<Cue>());
    QSignalSpy stopped(narration.get(), &Narration::stopped);

    narration->play();
    QVERIFY(narration->isPlaying());
    if (playMs == kUntilItsEnd) {
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kPlenty);
        QVERIFY(!narration->isPlaying());
    } else if (playMs > 0) {
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
        QTest::qWait(playMs);
        QVERIFY(narration->isPlaying());
    }

    switch (ending) {
    case Ending::Stop:
        narration->stop();
        break;
    case Ending::Destroy:
        narration.reset();
        break;
    case Ending::None:
        break;
    }
    // Once, whoever ended it: the captions hide on it.
    QCOMPARE(stopped.count(), 1);
    if (narration) {
        QVERIFY(!narration->isPlaying());
        QVERIFY(!narration->positionMs());
    }

    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);
    SinkRecorder recorder;
    QVERIFY(recorder.start());
    QTest::qWait(1500);
    const double rms = loudest(recorder.stop());
    QVERIFY2(rms < kSilentRms, qPrintable(QStringLiteral("still heard at RMS %1").arg(rms)));
}

void TestNarration::runsOnTheClockWithoutSound()
{
    if (soundServerReachable())
        QSKIP("a sound server is reachable; tst_narration_silent runs this without one");
    // The tone is 300 ms of silence, then the tone itself.
    constexpr qint64 kLengthMs = 300 + 1000;
    const QByteArray tone = toneWave(1000);
    Narration narration(QByteArrayView(tone), {});
    QCOMPARE(narration.lengthMs(), kLengthMs);
    QSignalSpy started(&narration, &Narration::started);
    QSignalSpy stopped(&narration, &Narration::stopped);

    // Started before the narration, so that it has run at least as long.
    QElapsedTimer since;
    since.start();
    narration.play();
    QCOMPARE(started.count(), 1);
    QVERIFY(narration.isPlaying());
    QTest::qWait(300);
    const std::optional<qint64> at = narration.positionMs();
    QVERIFY(at);
    QVERIFY2(std::abs(*at - since.elapsed()) <= kPositionToleranceMs,
             qPrintable(QString::number(*at)));

    // Again from the beginning.
    since.start();
    narration.play();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(started.count(), 2);
    QVERIFY(narration.positionMs().value_or(kLengthMs) < kPositionToleranceMs);

    // It runs for the sound's length, then gives no position.
    QTRY_VERIFY_WITH_TIMEOUT(!narration.isPlaying(), kPlenty);
    QVERIFY2(since.elapsed() >= kLengthMs, qPrintable(QString::number(since.elapsed())));

    narration.play();
    QVERIFY(narration.isPlaying());
    const qsizetype stoppedBefore = stopped.count();
    narration.stop();
    QCOMPARE(stopped.count(), stoppedBefore + 1);
    QVERIFY(!narration.isPlaying());
    QVERIFY(!narration.positionMs());
}

QTEST_GUILESS_MAIN(TestNarration)
#include "tst_narration.moc"
