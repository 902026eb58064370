// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WavePlayer.h"

#include "model/WaveReader.h"
#include "platform/SoundModule.h"

WavePlayer::WavePlayer(QObject* parent) : QObject(parent) {}

WavePlayer::~WavePlayer()
{
    if (m_output) {
        // The handler goes first, so that stopping the output does not emit stopped() from an
        // object being destroyed.
        m_output->setStoppedHandler(nullptr);
        m_output->stop();
    }
}

void WavePlayer::play(const char* wave, qsizetype size)
{
    // The earlier sound ends even when the new bytes turn out to be unreadable.
    stop();
    // The bytes are parsed before the output is opened, so unreadable ones do not load the module.
    const auto sound = readWave(wave, size);
    if (!sound || !openOutput())
        return;
    if (m_output->play(sound->samples, sound->sampleBytes, sound->sampleRate, sound->channels))
        emit started();
}

bool WavePlayer::openOutput()
{
    // The module is looked for once: a program without it stays silent
    // rather than searching the disk at every click.
    if (!m_triedModule) {
        // Set before the attempt, so a failed one counts too and is not repeated.
        m_triedModule = true;
        m_output = SoundModule::createOutput();
        if (m_output)
            m_output->setStoppedHandler([this] { emit stopped(); });
    }
    return m_output != nullptr;
}

void WavePlayer::stop()
{
    if (m_output)
        m_output->stop();
}

bool WavePlayer::isPlaying() const
{
    return m_output && m_output->isPlaying();
}

qint64 WavePlayer::playedMs() const
{
    return m_output ? m_output->playedMs() : 0;
}
