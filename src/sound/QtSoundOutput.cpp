// The sound module: everything of the program that links Qt Multimedia.
#include "sound/QtSoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <limits>

namespace {
// As often as Qt's own sink reads when it is left to read: well inside the
// buffer the server keeps (some 145 ms), so a busy machine does not let it
// run dry.
constexpr int kFeedMs = 20;
// How often a sound that has been handed over completely is checked for
// having been heard to its end.
constexpr int kDrainPollMs = 20;
// Beyond the server's buffer: time for its timing reports to catch up.
constexpr qint64 kDrainSlackMs = 500;
} // namespace

QtSoundOutput::QtSoundOutput()
{
    m_feedTimer.setInterval(kFeedMs);
    connect(&m_feedTimer, &QTimer::timeout, this, &QtSoundOutput::feed);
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

    m_samples = QByteArray::fromRawData(samples, bytes);
    m_fed = 0;
    m_sink = std::make_unique<QAudioSink>(device, format);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &QtSoundOutput::onStateChanged,
            Qt::QueuedConnection);
    m_input = m_sink->start();
    // A sink that could not open reports it through its state, as above.
    if (m_input) {
        feed();
        m_feedTimer.start();
    }
    return true;
}

void QtSoundOutput::feed()
{
    if (!m_sink || !m_input)
        return;
    const qsizetype room = std::min<qsizetype>(m_sink->bytesFree(), m_samples.size() - m_fed);
    if (room > 0) {
        const qint64 written = m_input->write(m_samples.constData() + m_fed, room);
        if (written > 0)
            m_fed += written;
    }
    if (allFed()) {
        m_feedTimer.stop();
        drain();
    }
}

void QtSoundOutput::stop()
{
    const bool wasPlaying = m_sink != nullptr;
    // Qt's PulseAudio sink runs the event loop in its destructor, where a
    // click may start the next sound; so the sink is taken out and the bytes
    // released before it is destroyed, and whatever started meanwhile is
    // stopped in turn. On return nothing plays and nothing reads the bytes.
    while (m_sink) {
        m_feedTimer.stop();
        m_drainPoll.stop();
        const std::unique_ptr<QAudioSink> sink = std::move(m_sink);
        // Stopping deletes the sink's input device.
        m_input = nullptr;
        sink->stop();
        m_samples.clear();
        m_fed = 0;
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
    // Once everything has been played, or the output failed, the stream is
    // closed so that an idle program holds no sound stream open.
    if (!m_sink)
        return;
    switch (m_sink->state()) {
    case QAudio::StoppedState:
        stop();
        break;
    default:
        // The end is when everything fed has been heard (drain()); an idle
        // sink may just have run dry for a moment on a busy machine.
        break;
    }
}

void QtSoundOutput::drain()
{
    // Everything has been written, while the server still holds up to a
    // buffer of sound not yet heard; closing the stream now would cut off
    // the end of the recording.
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
