// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's output played to its end, again and again, against the
// private sound server's null sink, with Qt's PulseAudio output logging what
// it asks of the server. Qt 6.4's sink asks the server to drain the stream
// when it runs dry at the end of its source, and a reply to that request can
// reach the sink after it was destroyed; so that request must never be made.
// Qt 6.4 also ends its connection to the server without the lock of the
// loop that serves it; the module takes that lock, and the last tests check
// that it does and that Qt's calls reach it. `tst_soundoutput_memcheck` runs
// the same under valgrind, which sees inside Qt Multimedia where the
// sanitizers cannot.
#include "SinkRecorder.h"
#include "Tone.h"
#include "platform/ProgramModule.h"
#include "platform/SoundModule.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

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

// A function as Qt Multimedia is bound to it: the sound module's own where
// it has one, otherwise libpulse's.
template <typename Function> Function* asBound(const char* name)
{
    return reinterpret_cast<Function*>(ProgramModule::entry(
        QStringLiteral("zorbalet-sound.so"), name, SoundModule::defaultDirectories()));
}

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
    void connectionEndsUnderTheLoopsLock();
    void endingAConnectionWaitsForItsLoop_data();
    void endingAConnectionWaitsForItsLoop();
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

void TestSoundOutput::connectionEndsUnderTheLoopsLock()
{
    // Qt 6.4 ends its connection to the server without the lock of the loop
    // that serves it; the module's own definitions take it. They only count
    // if the dynamic linker binds Qt's calls to them, which it reports when
    // asked: a sound is played to its end in a child of this test that the
    // linker tells of every symbol it binds.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("bindings"));
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), dir.filePath(QStringLiteral("bound")));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("naturalEndsDrainNothing:a short tone to its end")});
    QVERIFY(child.waitForFinished(kPlenty));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    // One file per process, the sound tools the child starts among them.
    QStringList bound;
    const QDir files(dir.path(), QStringLiteral("bound.*"));
    for (const QString& name : files.entryList(QDir::Files)) {
        QFile file(files.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.contains("libQt6Multimedia.so") && line.contains("`pa_"))
                bound.append(QString::fromLatin1(line).simplified());
    }
    for (const char* symbol : {"pa_context_disconnect", "pa_context_unref", "pa_context_new",
                               "pa_threaded_mainloop_get_api", "pa_threaded_mainloop_free"}) {
        const QRegularExpression toModule(
            QStringLiteral("libQt6Multimedia\\S* \\[0\\] to \\S*/zorbalet-sound\\.so \\[0\\]: "
                           "normal symbol `%1'")
                .arg(QLatin1String(symbol)));
        QVERIFY2(!bound.filter(toModule).isEmpty(),
                 qPrintable(QStringLiteral("Qt's %1 is not bound to the module:\n%2")
                                .arg(QLatin1String(symbol),
                                     bound.filter(QLatin1String(symbol)).join(u'\n'))));
    }
}

void TestSoundOutput::endingAConnectionWaitsForItsLoop_data()
{
    QTest::addColumn<QByteArray>("ending");
    QTest::newRow("disconnected") << QByteArray("pa_context_disconnect");
    QTest::newRow("its last reference dropped") << QByteArray("pa_context_unref");
}

void TestSoundOutput::endingAConnectionWaitsForItsLoop()
{
    // A connection made as Qt makes its own, on a threaded loop of its own,
    // is ended while another thread holds the loop's lock, as the loop's
    // thread does while it reads a message; the ending must wait for it.
    QFETCH(QByteArray, ending);
    const auto newLoop = asBound<pa_threaded_mainloop*()>("pa_threaded_mainloop_new");
    const auto start = asBound<int(pa_threaded_mainloop*)>("pa_threaded_mainloop_start");
    const auto api =
        asBound<pa_mainloop_api*(pa_threaded_mainloop*)>("pa_threaded_mainloop_get_api");
    const auto lock = asBound<void(pa_threaded_mainloop*)>("pa_threaded_mainloop_lock");
    const auto unlock = asBound<void(pa_threaded_mainloop*)>("pa_threaded_mainloop_unlock");
    const auto stop = asBound<void(pa_threaded_mainloop*)>("pa_threaded_mainloop_stop");
    const auto freeLoop = asBound<void(pa_threaded_mainloop*)>("pa_threaded_mainloop_free");
    const auto newContext = asBound<pa_context*(pa_mainloop_api*, const char*)>("pa_context_new");
    const auto end = asBound<void(pa_context*)>(ending.constData());
    const auto unref = asBound<void(pa_context*)>("pa_context_unref");
    QVERIFY(newLoop && start && api && lock && unlock && stop && freeLoop && newContext && end &&
            unref);

    pa_threaded_mainloop* loop = newLoop();
    QVERIFY(loop);
    QCOMPARE(start(loop), 0);
    pa_context* context = newContext(api(loop), "tst_soundoutput");
    QVERIFY(context);

    std::atomic<bool> held = false;
    std::atomic<bool> released = false;
    std::thread holder([&] {
        lock(loop);
        held = true;
        // Ample for the ending to be called meanwhile.
        QThread::msleep(300);
        released = true;
        unlock(loop);
    });
    while (!held)
        std::this_thread::yield();
    end(context);
    const bool waited = released;
    holder.join();
    if (end != unref)
        unref(context);
    stop(loop);
    freeLoop(loop);
    QVERIFY2(waited, "the connection was ended while its loop was busy");
}

QTEST_GUILESS_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
