// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A test tone in place of the recording, and how long it was heard at the
// null sink.
#include "HeardSound.h"
#include "SinkRecorder.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

// A loud 440-Hz tone of the given length as mono 16-bit samples at the
// recording's rate, the last thing in them. The monitor misses the first
// tenth of a second or so of a new stream, so silence comes first.
inline QByteArray toneSamples(int toneMs)
{
    constexpr int kSilenceSamples = kRate * 3 / 10;
    const int samples = kRate * toneMs / 1000;
    QByteArray sound(2 * (kSilenceSamples + samples), '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian(qint16(16000 * std::sin(2 * std::numbers::pi * 440 * i / kRate)),
                        sound.data() + 2 * (kSilenceSamples + i));
    return sound;
}

// A mono 16-bit WAVE file at the recording's rate around the given samples.
inline QByteArray monoWave(const QByteArray& samples)
{
    const auto le = [](auto value) {
        QByteArray bytes(sizeof value, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const QByteArray fmt = le(quint16(1)) + le(quint16(1)) + le(quint32(kRate)) +
                           le(quint32(2 * kRate)) + le(quint16(2)) + le(quint16(16));
    const QByteArray chunks =
        "fmt " + le(quint32(fmt.size())) + fmt + "data" + le(quint32(samples.size())) + samples;
    return "RIFF" + le(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

inline QByteArray toneWave(int toneMs)
{
    return monoWave(toneSamples(toneMs));
}

// How long the tone was heard: its windows have an RMS of about 11,300; a
// window the tone's edge falls into may count or not.
inline int toneHeardMs(const Samples& recorded)
{
    const Loudness heard = Energy(recorded).loudness();
    const auto loud =
        std::count_if(heard.begin(), heard.end(), [](double rms) { return rms > 5000.0; });
    return int(loud * 1000 / kWindowsPerSecond);
}
