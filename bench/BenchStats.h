// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// What every benchmark needs: order statistics of its samples, the process's
// own memory, and result lines that bench/run-all reads. Human-readable lines
// go to standard error, so that standard output holds results only.
namespace BenchStats {

// The sample that q of all samples do not exceed (nearest rank), so that a
// reported figure is one that was really measured.
inline double percentile(std::vector<double> samples, double q)
{
    if (samples.empty())
        return std::nan("");
    std::sort(samples.begin(), samples.end());
    const auto rank = std::size_t(std::ceil(q * double(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

inline double median(const std::vector<double>& samples)
{
    return percentile(samples, 0.5);
}

// A field of /proc/self/status in KiB, such as "VmRSS" or "VmHWM".
inline long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// One "key value" line for bench/run-all.
inline void result(const QByteArray& key, double value)
{
    std::printf("%s %.6g\n", key.constData(), value);
    std::fflush(stdout);
}

// The window's zoom asked for with "--zoom K", else 1; the keys of a zoomed
// run begin with "zoom_".
inline double zoomArgument(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--zoom"));
    return at > 0 && at + 1 < arguments.size() ? arguments[at + 1].toDouble() : 1.0;
}

// "zoom_" for the projector's fit on 1920×1080, "panel_" beyond it, for the
// fit on a 3840×2160 interactive panel.
inline QByteArray keyPrefix(double zoom)
{
    if (zoom == 1.0)
        return {};
    return zoom > 1.8 ? QByteArrayLiteral("panel_") : QByteArrayLiteral("zoom_");
}

// The backdrop a zoom is fitted in.
inline QSize screenFor(double zoom)
{
    return zoom > 1.8 ? QSize(3840, 2160) : QSize(1920, 1080);
}

} // namespace BenchStats
