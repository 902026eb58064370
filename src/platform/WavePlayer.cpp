#include "platform/WavePlayer.h"

#include "platform/WaveReader.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

WavePlayer::WavePlayer(QObject* parent) : QObject(parent) {}

WavePlayer::~WavePlayer()
{
    stop();
}

void WavePlayer::play(const char* wave, qsizetype size)
{
    stop();
    const auto sound = readWave(wave, size);
    if (!sound)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    QAudioFormat format;
    format.setSampleRate(sound->sampleRate);
    format.setChannelCount(sound->channels);
    format.setSampleFormat(QAudioFormat::Int16);

    m_samples = QByteArray::fromRawData(sound->samples, sound->sampleBytes);
    m_buffer.setBuffer(&m_samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &WavePlayer::onStateChanged,
            Qt::QueuedConnection);
    m_sink->start(&m_buffer);
}

void WavePlayer::stop()
{
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    m_buffer.close();
    m_buffer.setBuffer(nullptr);
    m_samples.clear();
}

bool WavePlayer::isPlaying() const
{
    return m_sink && m_sink->state() == QAudio::ActiveState;
}

void WavePlayer::onStateChanged()
{
    // Once everything has been played, or the output failed, the stream is
    // closed so that an idle program holds no sound stream open.
    if (m_sink && (m_sink->state() == QAudio::IdleState || m_sink->state() == QAudio::StoppedState))
        stop();
}
