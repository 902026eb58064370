// SPDX-License-Identifier: GPL-3.0-or-later
#include "narration/Narration.h"

#include "model/WaveReader.h"

#include <QByteArray>
#include <QResource>

#include <cstring>

namespace {

// Stored uncompressed, so that these are the executable's own bytes, there
// for as long as the program runs. Slovak classes hear the Czech voice.
QByteArrayView embeddedRecording(Language language)
{
    const QResource recording(language == Language::English ? QStringLiteral(":/WAVE/SND_KOMENT_EN")
                                                            : QStringLiteral(":/WAVE/SND_KOMENT"));
    if (!recording.isValid())
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(recording.data()), recording.size());
}

QList<Cue> embeddedCues(Language language)
{
    const QResource file(
        language == Language::Czech
            ? QStringLiteral(":/WAVE/commentary.vtt")
            : QStringLiteral(":/WAVE/commentary-%1.vtt").arg(Languages::code(language)));
    const QByteArray bytes = file.uncompressedData();
    return readCues(bytes.constData(), bytes.size()).cues;
}

} // namespace

Narration::Narration(QObject* parent) : Narration({}, embeddedCues(Language::Czech), parent)
{
    m_recording.reset();
}

Narration::Narration(QByteArrayView recording, const QList<Cue>& cues, QObject* parent)
    : QObject(parent), m_recording(recording), m_cues(cues)
{
    connect(&m_clock, &PlaybackClock::started, this, &Narration::started);
    connect(&m_clock, &PlaybackClock::stopped, this, &Narration::stopped);
}

QByteArrayView Narration::recording() const
{
    if (!m_recording)
        m_recording = embeddedRecording(m_language);
    return *m_recording;
}

Narration::~Narration()
{
    // Stopping can run pending events (Qt's sound sink does), so it happens
    // here, while every member is still whole, and the sound is silent before
    // the copy it reads is released.
    stop();
}

qint64 Narration::lengthMs() const
{
    if (!m_lengthMs) {
        const QByteArrayView sound = recording();
        const auto wave = readWave(sound.data(), sound.size());
        m_lengthMs = wave ? wave->sampleBytes / (2 * wave->channels) * 1000 / wave->sampleRate : 0;
    }
    return *m_lengthMs;
}

void Narration::play()
{
    m_player.stop();
    const QByteArrayView sound = recording();
    if (sound.isNull())
        return;
    // Zero-filled until now: the pages cost no memory before the first play.
    if (!m_copy)
        m_copy.reset(static_cast<char*>(std::calloc(std::size_t(sound.size()) + 1, 1)));
    if (!m_copy)
        return;
    std::memcpy(m_copy.get(), sound.data(), std::size_t(sound.size()));
    m_player.play(m_copy.get(), sound.size());
    m_clock.start(lengthMs());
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

void Narration::setLanguage(Language language)
{
    if (language == m_language)
        return;
    stop();
    m_language = language;
    // Looked up again when first needed, as at the start; the copy, sized
    // for the old recording and no longer read, goes with it.
    m_recording.reset();
    m_lengthMs.reset();
    m_copy.reset();
    m_cues = embeddedCues(language);
    emit cuesChanged();
}
