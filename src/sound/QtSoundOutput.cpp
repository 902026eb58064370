// The sound module: everything of the program that links Qt Multimedia.
#include "sound/QtSoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <limits>

namespace {
// How often a sound that has been handed over completely is checked for
// having been heard to its end.
constexpr int kDrainPollMs = 20;
// What Qt 6.4's PulseAudio sink reads from its source at a time.
constexpr qint64 kSinkPeriodUs = 20000;
// Beyond the server's buffer: time for its timing reports to catch up.
constexpr qint64 kDrainSlackMs = 500;
} // namespace

QtSoundOutput::QtSoundOutput()
{
    m_drainPoll.setInterval(kDrainPollMs);
    connect(&m_drainPoll, &QTimer::timeout, this, &QtSoundOutput::closeOncePlayedOut);
}

QtSoundOutput::~QtSoundOutput()
{
    m_stopped = nullptr;
    stop();
}

void QtSoundOutput::setStoppedHandler(std::function<void()> handler)
{
    m_stopped = std::move(handler);
}

bool QtSoundOutput::play(const char* samples, qsizetype bytes, int sampleRate, int channels)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;

    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    m_durationUs = format.durationForBytes(
        qint32(std::min<qsizetype>(bytes, std::numeric_limits<qint32>::max())));

    m_sound.open(samples, bytes, format.bytesForDuration(kSinkPeriodUs),
                 [this] { waitUntilHeard(); });
    m_sink = std::make_unique<QAudioSink>(device, format);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &QtSoundOutput::onStateChanged,
            Qt::QueuedConnection);
    m_sink->start(&m_sound);
    return true;
}

void QtSoundOutput::stop()
{
    m_drainPoll.stop();
    const bool wasPlaying = m_sink != nullptr;
    // Qt's PulseAudio sink runs the event loop in its destructor, where a
    // click may start the next sound; so the sink is taken out and the bytes
    // released before it is destroyed, and whatever started meanwhile is
    // stopped in turn. On return nothing plays and nothing reads the bytes.
    while (m_sink) {
        const std::unique_ptr<QAudioSink> sink = std::move(m_sink);
        // Whatever silence the server still holds is dropped; the drain
        // that stop() asks for carries no pointer back to the sink.
        sink->stop();
        m_sound.close();
    }
    if (wasPlaying && m_stopped)
        m_stopped();
}

bool QtSoundOutput::isPlaying() const
{
    return m_sink != nullptr;
}

qint64 QtSoundOutput::playedMs() const
{
    // Qt 6.4's PulseAudio sink reports the server's read position minus its
    // latency, interpolated between the server's timing reports; checked
    // against the null sink's monitor in tst_captiontiming.
    return m_sink ? std::min(m_sink->processedUSecs(), m_durationUs) / 1000 : 0;
}

void QtSoundOutput::onStateChanged()
{
    // An output that failed is closed. An idle sink has only run dry for a
    // moment on a busy machine: its source never ends, and it goes on as
    // soon as it reads again.
    if (m_sink && m_sink->state() == QAudio::StoppedState)
        stop();
}

void QtSoundOutput::waitUntilHeard()
{
    // The sink has just taken the last byte of the sound, while the server
    // still holds up to a buffer of it not yet heard; closing the stream now
    // would cut off its end.
    if (!m_sink)
        return;
    m_drainLimitMs =
        m_sink->format().durationForBytes(qint32(m_sink->bufferSize())) / 1000 + kDrainSlackMs;
    m_drainingFor.start();
    m_drainPoll.start();
}

void QtSoundOutput::closeOncePlayedOut()
{
    // processedUSecs() is what the server reports as heard so far; should it
    // stall short of the end, the buffer's length bounds the wait.
    if (!m_sink || m_sink->processedUSecs() >= m_durationUs ||
        m_drainingFor.hasExpired(m_drainLimitMs))
        stop();
}

extern "C" Q_DECL_EXPORT SoundOutput* zorbalet_create_sound_output_v1()
{
    return new QtSoundOutput;
}
