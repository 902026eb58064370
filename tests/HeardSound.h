// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the null sink heard, compared with the recording behind the
// loudspeaker: loudness from moment to moment, which survives the server's
// resampling and mixing, and where the recording's start is found in it.
#include "SinkRecorder.h"
#include "model/WaveReader.h"

#include <QByteArray>
#include <QResource>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numeric>
#include <vector>

inline constexpr int kWindow = kRate / 50; // 20 ms of samples
inline constexpr int kWindowsPerSecond = kRate / kWindow;
inline constexpr int kStartWindows = 4 * kWindowsPerSecond; // the first 4 s of speech
// The server's latency and parec's start shift what is heard by a fraction of
// a second either way; it is searched in steps of a quarter millisecond.
inline constexpr long kMaxShift = kRate;
inline constexpr long kShiftStep = kRate / 4000;
// Enough to find the first 4 s in, shifted by up to a second.
inline constexpr int kHeardMs = 5500;

using Loudness = std::vector<double>;

// Sums of squares from the first sample on, so that the loudness of a 20-ms
// window, wherever it starts, costs two look-ups.
class Energy
{
public:
    explicit Energy(const Samples& samples) : m_sums(samples.size() + 1, 0.0)
    {
        for (std::size_t i = 0; i < samples.size(); ++i)
            m_sums[i + 1] = m_sums[i] + double(samples[i]) * samples[i];
    }

    std::size_t samples() const { return m_sums.size() - 1; }

    // Root mean square of consecutive 20-ms windows from the given sample on:
    // how loud the speech is from moment to moment, which survives the
    // server's resampling and mixing unchanged.
    Loudness loudness(std::size_t start, std::size_t windows) const
    {
        Loudness rms(windows);
        for (std::size_t w = 0; w < windows; ++w) {
            const std::size_t from = start + w * kWindow;
            rms[w] = std::sqrt((m_sums[from + kWindow] - m_sums[from]) / kWindow);
        }
        return rms;
    }

    Loudness loudness() const { return loudness(0, samples() / kWindow); }

private:
    std::vector<double> m_sums;
};

inline double mean(Loudness::const_iterator begin, Loudness::const_iterator end)
{
    return begin == end ? 0.0 : std::accumulate(begin, end, 0.0) / double(end - begin);
}

inline double correlation(Loudness::const_iterator a, Loudness::const_iterator b, std::size_t n)
{
    const double meanA = mean(a, a + std::ptrdiff_t(n));
    const double meanB = mean(b, b + std::ptrdiff_t(n));
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double da = a[std::ptrdiff_t(i)] - meanA;
        const double db = b[std::ptrdiff_t(i)] - meanB;
        ab += da * db;
        aa += da * da;
        bb += db * db;
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// Where the reference is found best in what was heard, and how loud it was
// there compared with the reference.
struct Match
{
    double correlation = 0.0;
    long shift = 0; // samples; positive when heard later than recorded
    double level = 0.0;
};

inline Match bestMatch(const Loudness& reference, const Samples& heard)
{
    const Energy energy(heard);
    const long n = long(reference.size());
    Match best;
    for (long shift = -kMaxShift; shift <= kMaxShift; shift += kShiftStep) {
        // Heard sample t + shift is compared with recorded sample t; windows
        // that would begin before the first heard sample are left out.
        const long skipped = shift < 0 ? (-shift + kWindow - 1) / kWindow : 0;
        const long compared = n - skipped;
        const long start = shift + skipped * kWindow;
        if (compared < n * 3 / 4 || start + compared * kWindow > long(energy.samples()))
            continue;
        const Loudness part = energy.loudness(std::size_t(start), std::size_t(compared));
        const auto from = reference.begin() + skipped;
        const double r = correlation(from, part.begin(), std::size_t(compared));
        if (r > best.correlation)
            best = {r, shift, mean(part.begin(), part.end()) / mean(from, reference.end())};
    }
    return best;
}

inline QByteArray describe(const Match& match, const Samples& heard)
{
    return QStringLiteral("correlation %1, heard %2 ms later than played, at %3 of the "
                          "recording's level; %4 s heard in all")
        .arg(match.correlation, 0, 'f', 4)
        .arg(match.shift * 1000 / kRate)
        .arg(match.level, 0, 'f', 2)
        .arg(double(heard.size()) / kRate, 0, 'f', 2)
        .toUtf8();
}

// The loudness of the recording's first seconds, read from the bytes embedded
// in the program: the Czech one, or the one of the given resource.
inline Loudness recordingStart(const QString& resource = QStringLiteral(":/WAVE/SND_KOMENT"))
{
    const QResource recording(resource);
    const auto sound = readWave(reinterpret_cast<const char*>(recording.data()), recording.size());
    if (!sound || sound->channels != 1 || sound->sampleRate != kRate)
        return {};
    const Energy energy(fromLittleEndian(sound->samples, sound->sampleBytes));
    return energy.loudness(0, std::min<std::size_t>(energy.samples() / kWindow, kStartWindows));
}

// The loudest 20-ms window of what was heard, as a root mean square; 0 for
// nothing heard at all.
inline double loudest(const Samples& heard)
{
    const Loudness loudness = Energy(heard).loudness();
    return loudness.empty() ? 0.0 : *std::max_element(loudness.begin(), loudness.end());
}

// Starts the sound while recording the sink, and checks that what is heard
// is the start of the recording at its own level.
inline void hearTheStart(const std::function<void()>& start, const Loudness& reference)
{
    SinkRecorder recorder;
    QVERIFY(recorder.start());
    start();
    QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, kPlenty);
    // The event loop runs meanwhile, which the sink needs to be fed.
    QVERIFY(recorder.waitUntilHeard(kHeardMs));
    const Samples heard = recorder.stop();

    const Match match = bestMatch(reference, heard);
    qInfo("%s", describe(match, heard).constData());
    QVERIFY2(match.correlation > 0.9, describe(match, heard));
    // The null sink passes the level through; silence or a whisper is a fault.
    QVERIFY2(match.level > 0.5 && match.level < 2.0, describe(match, heard));
}
