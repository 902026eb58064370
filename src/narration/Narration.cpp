// SPDX-License-Identifier: GPL-3.0-or-later
#include "narration/Narration.h"

#include "model/WaveReader.h"

#include <QByteArray>
#include <QResource>

#include <cstring>

namespace {

// Stored uncompressed, so that these are the executable's own bytes, there
// for as long as the program runs.
QByteArrayView embeddedRecording()
{
    const QResource recording(QStringLiteral(":/WAVE/SND_KOMENT"));
    if (!recording.isValid())
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(recording.data()), recording.size());
}

QList<Cue> embeddedCues()
{
    const QResource file(QStringLiteral(":/WAVE/commentary.vtt"));
    const QByteArray bytes = file.uncompressedData();
    return readCues(bytes.constData(), bytes.size()).cues;
}

} // namespace

Narration::Narration(QObject* parent) : Narration(embeddedRecording(), embeddedCues(), parent) {}

Narration::Narration(QByteArrayView recording, const QList<Cue>& cues, QObject* parent)
    : QObject(parent), m_recording(recording), m_cues(cues)
{
    // Zero-filled and not touched until the first play(), so the pages cost
    // no memory until then.
    m_copy.reset(static_cast<char*>(std::calloc(std::size_t(m_recording.size()) + 1, 1)));
    if (const auto sound = readWave(m_recording.data(), m_recording.size()))
        m_lengthMs = sound->sampleBytes / (2 * sound->channels) * 1000 / sound->sampleRate;
    connect(&m_clock, &PlaybackClock::started, this, &Narration::started);
    connect(&m_clock, &PlaybackClock::stopped, this, &Narration::stopped);
}

Narration::~Narration()
{
    // Stopping can run pending events (Qt's sound sink does), so it happens
    // here, while every member is still whole, and the sound is silent before
    // the copy it reads is released.
    stop();
}

void Narration::play()
{
    m_player.stop();
    if (!m_copy || m_recording.isNull())
        return;
    std::memcpy(m_copy.get(), m_recording.data(), std::size_t(m_recording.size()));
    m_player.play(m_copy.get(), m_recording.size());
    m_clock.start(m_lengthMs);
}

void Narration::stop()
{
    // The player's end stops the clock; a run on the clock has no player to
    // end it.
    m_player.stop();
    m_clock.stop();
}

void Narration::prepare()
{
    m_player.prepare();
}
