// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken explanation on its own, with no window: what the null sink
// hears when it plays, starts again and ends, and the time it reports for
// the captions that follow it. Without a sound server it runs on the clock
// (tst_narration_silent).
#include "HeardSound.h"
#include "SinkRecorder.h"
#include "Tone.h"
#include "model/Language.h"
#include "model/WaveReader.h"
#include "narration/Narration.h"

#include <QElapsedTimer>
#include <QResource>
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

// What the program carries for each language; a Slovak class hears the
// Czech voice.
const QString kCzechVoice = QStringLiteral(":/WAVE/SND_KOMENT");
const QString kEnglishVoice = QStringLiteral(":/WAVE/SND_KOMENT_EN");

qint64 carriedLengthMs(const QString& resource)
{
    const QResource recording(resource);
    const auto sound = readWave(reinterpret_cast<const char*>(recording.data()), recording.size());
    return sound ? sound->sampleBytes / 2 * 1000 / sound->sampleRate : -1;
}

QList<Cue> carriedCues(const QString& resource)
{
    const QResource file(resource);
    const QByteArray bytes = file.uncompressedData();
    return readCues(bytes.constData(), bytes.size()).cues;
}

} // namespace

Q_DECLARE_METATYPE(Sound)
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Language)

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
    void speaksTheLanguageSet_data();
    void speaksTheLanguageSet();
    void slovakCaptionsKeepTheCzechTimes();
    void changingTheLanguageStopsTheSound_data();
    void changingTheLanguageStopsTheSound();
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

void TestNarration::speaksTheLanguageSet_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("recording");
    QTest::addColumn<QString>("captions");

    QTest::newRow("Czech") << Language::Czech << kCzechVoice
                           << QStringLiteral(":/WAVE/commentary.vtt");
    QTest::newRow("Slovak") << Language::Slovak << kCzechVoice
                            << QStringLiteral(":/WAVE/commentary-sk.vtt");
    QTest::newRow("English") << Language::English << kEnglishVoice
                             << QStringLiteral(":/WAVE/commentary-en.vtt");
}

void TestNarration::speaksTheLanguageSet()
{
    QFETCH(Language, language);
    QFETCH(QString, recording);
    QFETCH(QString, captions);
    const QList<Cue> expected = carriedCues(captions);
    QCOMPARE(expected.size(), 6);

    Narration narration;
    QCOMPARE(narration.language(), Language::Czech);
    // From another language, whose length has been asked already, so that
    // every row is a change.
    narration.setLanguage(language == Language::English ? Language::Slovak : Language::English);
    QVERIFY(narration.lengthMs() > 0);
    QSignalSpy changed(&narration, &Narration::cuesChanged);
    QSignalSpy stopped(&narration, &Narration::stopped);

    narration.setLanguage(language);
    QCOMPARE(narration.language(), language);
    QCOMPARE(changed.count(), 1);
    // Nothing was playing, so nothing stopped.
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(narration.lengthMs(), carriedLengthMs(recording));
    QCOMPARE(narration.cues(), expected);

    // The same language again changes nothing.
    narration.setLanguage(language);
    QCOMPARE(changed.count(), 1);
}

void TestNarration::slovakCaptionsKeepTheCzechTimes()
{
    const Narration czech;
    Narration slovak;
    slovak.setLanguage(Language::Slovak);
    QCOMPARE(slovak.lengthMs(), czech.lengthMs());
    QCOMPARE(slovak.cues().size(), czech.cues().size());
    // A sentence may read alike in both ("Dolet s = v₀ · t."), not all.
    qsizetype alike = 0;
    for (qsizetype i = 0; i < czech.cues().size(); ++i) {
        const Cue& sk = slovak.cues()[i];
        const Cue& cs = czech.cues()[i];
        QCOMPARE(sk.startMs, cs.startMs);
        QCOMPARE(sk.endMs, cs.endMs);
        alike += sk.text == cs.text;
    }
    QVERIFY2(alike <= 1, qPrintable(QString::number(alike)));
}

void TestNarration::changingTheLanguageStopsTheSound_data()
{
    QTest::addColumn<Language>("from");
    QTest::addColumn<Language>("to");
    QTest::addColumn<QString>("heardNext");

    // The two voices' first seconds correlate in loudness by 0.3 at best, so
    // the start heard tells which of them plays.
    QTest::newRow("Czech to English") << Language::Czech << Language::English << kEnglishVoice;
    QTest::newRow("English to Czech") << Language::English << Language::Czech << kCzechVoice;
    QTest::newRow("Czech to Slovak") << Language::Czech << Language::Slovak << kCzechVoice;
}

void TestNarration::changingTheLanguageStopsTheSound()
{
    QFETCH(Language, from);
    QFETCH(Language, to);
    QFETCH(QString, heardNext);
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    const Loudness reference = recordingStart(heardNext);
    QCOMPARE(reference.size(), std::size_t(kStartWindows));
    Narration narration;
    narration.setLanguage(from);
    QSignalSpy stopped(&narration, &Narration::stopped);
    narration.play();
    QTRY_VERIFY_WITH_TIMEOUT(narration.positionMs().value_or(0) >= 2500, kPlenty);

    narration.setLanguage(to);
    // The captions hide on it, and the old voice goes quiet.
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!narration.isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);

    // The next play speaks the new language from its beginning.
    hearTheStart([&] { narration.play(); }, reference);
}

QTEST_GUILESS_MAIN(TestNarration)
#include "tst_narration.moc"
