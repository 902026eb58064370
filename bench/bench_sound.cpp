// The first click on the loudspeaker, as a listener hears it: from the click
// to the recording's first sound at the private sound server's null sink,
// recorded from its monitor by parec. Run once per process, since only the
// first click opens the sound module and the server connection. The
// recording's own leading silence is taken off.
//
// With --pacat, the same from the start of PulseAudio's own player, pacat,
// given the recording from its first loud sample and asked for 20 ms of
// latency: the floor that the server and its null sink set on this machine.
// Both start only once the sink keeps pace with the recorder.
#include "Application.h"
#include "BenchStats.h"
#include "FormControls.h"
#include "Main.h"
#include "SinkRecorder.h"
#include "model/WaveReader.h"
#include "platform/SoundModule.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QResource>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kLoud = 256; // of 32767: well above the null sink's silence (0)
constexpr int kSettledSinkUs = 20000;

// Milliseconds from a sound's first sample to its first loud one.
double leadingSilenceMs(const char* samples, qsizetype bytes, int rate, int channels)
{
    for (qsizetype i = 0; i + 1 < bytes; i += 2)
        if (std::abs(qFromLittleEndian<qint16>(samples + i)) > kLoud)
            return double(i / 2 / channels) * 1000.0 / rate;
    return -1.0;
}

// The null sink's latency in microseconds, as the server reports it, or -1.
// With nobody listening it works ahead in blocks of up to 2 s; a sound
// started before it has caught up with the clock waits out that block.
int sinkLatencyUs()
{
    const std::optional<QByteArray> output =
        pactlOutput({QStringLiteral("list"), QStringLiteral("sinks")});
    if (!output)
        return -1;
    const QString text = QString::fromUtf8(*output);
    const qsizetype at = text.indexOf(QStringLiteral("Latency: "));
    if (at < 0)
        return -1;
    bool ok = false;
    const int usec = text.mid(at + 9).section(QLatin1Char(' '), 0, 0).toInt(&ok);
    return ok ? usec : -1;
}

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    const QResource recording(QStringLiteral(":/WAVE/SND_KOMENT"));
    const auto sound = readWave(reinterpret_cast<const char*>(recording.data()), recording.size());
    if (!sound || sound->sampleRate != kRate) {
        std::fprintf(stderr, "bench_sound: the recording is not %d Hz\n", kRate);
        return 1;
    }
    const double leadMs =
        leadingSilenceMs(sound->samples, sound->sampleBytes, sound->sampleRate, sound->channels);
    const bool byPacat = app.arguments().contains(QStringLiteral("--pacat"));
    QTemporaryFile loudPart;
    if (byPacat) {
        const qsizetype from = qsizetype(leadMs * kRate / 1000.0) * 2 * sound->channels;
        if (!loudPart.open() ||
            loudPart.write(sound->samples + from, sound->sampleBytes - from) < 0 ||
            !loudPart.flush())
            return 1;
    }

    TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    const int before = pulseEntries(QStringLiteral("source-outputs"));
    QProcess parec;
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("-d"), QStringLiteral("test_sink.monitor"),
                 QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                 QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=5")});
    if (before < 0 || !parec.waitForStarted(kPlenty) ||
        !QTest::qWaitFor([&] { return pulseEntries(QStringLiteral("source-outputs")) > before; },
                         kPlenty)) {
        std::fprintf(stderr, "bench_sound: parec does not record the null sink's monitor\n");
        return 1;
    }
    // The recorder asks for 5-ms blocks; once the sink has used up what it
    // had worked ahead, a new sound reaches the monitor within a block.
    if (!QTest::qWaitFor(
            [] {
                const int usec = sinkLatencyUs();
                return usec >= 0 && usec < kSettledSinkUs;
            },
            kPlenty)) {
        std::fprintf(stderr, "bench_sound: the null sink still works %d µs ahead\n",
                     sinkLatencyUs());
        return 1;
    }
    parec.readAllStandardOutput();

    QElapsedTimer since;
    QByteArray pending;
    double heardMs = -1.0;
    QObject::connect(&parec, &QProcess::readyReadStandardOutput, [&] {
        const double now = double(since.nsecsElapsed()) / 1e6;
        pending += parec.readAllStandardOutput();
        if (heardMs >= 0.0 || !since.isValid())
            return;
        const qsizetype samples = pending.size() / 2;
        for (qsizetype i = 0; i < samples; ++i)
            if (std::abs(qFromLittleEndian<qint16>(pending.constData() + 2 * i)) > kLoud) {
                // The samples after it in this block were heard later still.
                heardMs = now - double(samples - i) * 1000.0 / kRate;
                return;
            }
        pending.clear();
    });
    const FormControls& controls = controlsOf(window);
    QProcess pacat;
    since.start();
    if (byPacat)
        pacat.start(QStringLiteral("pacat"),
                    {QStringLiteral("--format=s16le"),
                     QStringLiteral("--channels=%1").arg(sound->channels),
                     QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=20"),
                     loudPart.fileName()});
    else
        QTest::mouseClick(controls.imgVyklad, Qt::LeftButton, {},
                          controls.imgVyklad->rect().center());
    const double clickMs = double(since.nsecsElapsed()) / 1e6;
    if (!QTest::qWaitFor([&] { return heardMs >= 0.0; }, kPlenty)) {
        std::fprintf(stderr, "bench_sound: nothing was heard\n");
        return 1;
    }
    parec.terminate();
    parec.waitForFinished(kPlenty);
    if (byPacat) {
        pacat.kill();
        pacat.waitForFinished(kPlenty);
        BenchStats::result("sound_pacat_first_sample_ms", heardMs);
        // What the first click pays for loading Qt Multimedia on demand:
        // opening the module, measured here where no click opened it yet.
        QElapsedTimer opening;
        opening.start();
        const bool opened = SoundModule::createOutput() != nullptr;
        BenchStats::result("sound_module_open_ms",
                           opened ? double(opening.nsecsElapsed()) / 1e6 : std::nan(""));
        return 0;
    }
    BenchStats::result("sound_click_handler_ms", clickMs);
    BenchStats::result("sound_first_sample_ms", heardMs - leadMs);
    BenchStats::result("sound_leading_silence_ms", leadMs);
    return 0;
}
