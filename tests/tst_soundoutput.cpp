// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's output played to its end, again and again, against the
// private sound server's null sink, with Qt's PulseAudio output logging what
// it asks of the server. Qt 6.4's sink asks the server to drain the stream
// when it runs dry at the end of its source, and a reply to that request can
// reach the sink after it was destroyed; so that request must never be made.
// `tst_soundoutput_memcheck` runs the same under valgrind, which sees inside
// Qt Multimedia where the sanitizers cannot.
#include "SinkRecorder.h"
#include "Tone.h"
#include "platform/SoundModule.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr char kPulseOutput[] = "qt.multimedia.pulseaudio.output";
const QString kDrainAtEnd = QStringLiteral("Draining stream at end of buffer");
const QString kUnderflow = QStringLiteral("Buffer underflow");

// What Qt's PulseAudio output logs, most of it on PulseAudio's own thread.
class PulseLog
{
public:
    static void install()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(kPulseOutput));
        s_previous = qInstallMessageHandler(&PulseLog::handle);
    }

    static void clear()
    {
        const QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }

    static int lines()
    {
        const QMutexLocker lock(&s_mutex);
        return int(s_lines.size());
    }

    static int count(const QString& text)
    {
        const QMutexLocker lock(&s_mutex);
        return int(std::count_if(s_lines.cbegin(), s_lines.cend(),
                                 [&](const QString& line) { return line.contains(text); }));
    }

    // Called, through the receiver's event loop, each time the server runs dry.
    static void onUnderflow(QObject* receiver, std::function<void()> call)
    {
        const QMutexLocker lock(&s_mutex);
        s_receiver = receiver;
        s_onUnderflow = std::move(call);
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (!context.category || qstrcmp(context.category, kPulseOutput) != 0) {
            s_previous(type, context, message);
            return;
        }
        const QMutexLocker lock(&s_mutex);
        s_lines << message.trimmed();
        if (message.contains(kUnderflow) && s_receiver && s_onUnderflow)
            QMetaObject::invokeMethod(s_receiver, s_onUnderflow, Qt::QueuedConnection);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    static inline QPointer<QObject> s_receiver;
    static inline std::function<void()> s_onUnderflow;
};

} // namespace

class TestSoundOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void naturalEndsDrainNothing_data();
    void naturalEndsDrainNothing();
    void cutShortAnywhere_data();
    void cutShortAnywhere();
};

void TestSoundOutput::initTestCase()
{
    QVERIFY2(soundServerReachable(), "the null sink's server is not reachable");
    PulseLog::install();
}

void TestSoundOutput::naturalEndsDrainNothing_data()
{
    QTest::addColumn<int>("toneMs");
    QTest::addColumn<int>("cycles");
    // The event loop stands still for busyMs, busyAtMs into the sound, so
    // that the server's buffer runs dry; -1: never.
    QTest::addColumn<int>("busyAtMs");
    QTest::addColumn<int>("busyMs");
    // Whether the output is stopped the moment Qt reports that the server
    // ran dry, as the old player's poll happened to do at the very end.
    QTest::addColumn<bool>("stopAtUnderflow");

    QTest::newRow("a short tone to its end") << 300 << 1 << -1 << 0 << false;
    QTest::newRow("a busy moment in the middle") << 1500 << 1 << 700 << 400 << false;
    QTest::newRow("20 ends, stopped at any underflow") << 100 << 20 << -1 << 0 << true;
}

void TestSoundOutput::naturalEndsDrainNothing()
{
    QFETCH(int, toneMs);
    QFETCH(int, cycles);
    QFETCH(int, busyAtMs);
    QFETCH(int, busyMs);
    QFETCH(bool, stopAtUnderflow);

    // Listened to, the null sink plays in step with the clock, as a sound
    // card does; unheard, it works ahead in blocks of seconds and never runs
    // dry.
    SinkRecorder recorder;
    QVERIFY(recorder.start());
    const std::unique_ptr<SoundOutput> output = SoundModule::createOutput();
    QVERIFY2(output, "the sound module did not open");
    int stops = 0;
    output->setStoppedHandler([&] { ++stops; });
    QObject receiver;
    PulseLog::onUnderflow(stopAtUnderflow ? &receiver : nullptr, [&] { output->stop(); });
    PulseLog::clear();

    const QByteArray tone = toneSamples(toneMs);
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        QVERIFY(output->play(tone.constData(), tone.size(), kRate, 1));
        if (busyAtMs >= 0) {
            QTest::qWait(busyAtMs);
            QThread::msleep(ulong(busyMs));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!output->isPlaying(), kPlenty);
        QCOMPARE(stops, cycle);
    }
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);
    recorder.stop();
    PulseLog::onUnderflow(nullptr, nullptr);
    qInfo("%d underflows in %d sounds; %d lines of Qt's log", PulseLog::count(kUnderflow), cycles,
          PulseLog::lines());
    // The log is on: it says at least that a stream was opened.
    QVERIFY(PulseLog::lines() > 0);
    QCOMPARE(PulseLog::count(kDrainAtEnd), 0);
}

void TestSoundOutput::cutShortAnywhere_data()
{
    // A second click on the loudspeaker plays the sound again from its start;
    // quitting destroys the output. Either may come at any moment of a sound,
    // while Qt Multimedia's and PulseAudio's threads are busy with it.
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<bool>("destroy");

    for (const int afterMs : {0, 20, 150, 500}) {
        QTest::addRow("played again after %d ms", afterMs) << afterMs << false;
        QTest::addRow("destroyed after %d ms", afterMs) << afterMs << true;
    }
}

void TestSoundOutput::cutShortAnywhere()
{
    QFETCH(int, afterMs);
    QFETCH(bool, destroy);

    SinkRecorder recorder;
    QVERIFY(recorder.start());
    std::unique_ptr<SoundOutput> output = SoundModule::createOutput();
    QVERIFY2(output, "the sound module did not open");
    int stops = 0;
    output->setStoppedHandler([&] { ++stops; });
    PulseLog::clear();
    const QByteArray tone = toneSamples(300);
    QVERIFY(output->play(tone.constData(), tone.size(), kRate, 1));
    QTest::qWait(afterMs);
    if (destroy) {
        output.reset();
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, kPlenty);
    } else {
        QVERIFY(output->play(tone.constData(), tone.size(), kRate, 1));
        QCOMPARE(stops, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!output->isPlaying(), kPlenty);
        QCOMPARE(stops, 2);
    }
    // Any late reply to what the server was asked would have come by now.
    QTest::qWait(200);
    recorder.stop();
    QCOMPARE(PulseLog::count(kDrainAtEnd), 0);
}

QTEST_GUILESS_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
