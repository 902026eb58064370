// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Listening to the private sound server's null sink (tests/pulse/start.sh):
// what the program plays, recorded from the sink's monitor as parec hears it.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <vector>

inline constexpr int kRate = 44100;
inline constexpr int kPlenty = 10000; // ms; a poll's patience, never a demand

using Samples = std::vector<qint16>;

inline Samples fromLittleEndian(const char* bytes, qsizetype size)
{
    Samples samples(std::size_t(size / 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes + 2 * i);
    return samples;
}

// The environment of pactl and parec. They reach the server the program
// reaches, unless ZORBALET_TEST_SINK names another: a test that keeps the
// program from every sound server still listens to the null sink there.
inline QProcessEnvironment listenerEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sink = environment.value(QStringLiteral("ZORBALET_TEST_SINK"));
    if (!sink.isEmpty())
        environment.insert(QStringLiteral("PULSE_SERVER"), sink);
    return environment;
}

// What `pactl ARGUMENTS` printed, asked of the listener's server; nothing if
// pactl failed.
inline std::optional<QByteArray> pactlOutput(const QStringList& arguments)
{
    QProcess pactl;
    pactl.setProcessEnvironment(listenerEnvironment());
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(kPlenty) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return std::nullopt;
    return pactl.readAllStandardOutput();
}

// One line per entry of `pactl list short WHAT`, or -1 if pactl failed.
inline int pulseEntries(const QString& what)
{
    const std::optional<QByteArray> output =
        pactlOutput({QStringLiteral("list"), QStringLiteral("short"), what});
    if (!output)
        return -1;
    const QList<QByteArray> lines = output->split('\n');
    return int(std::count_if(lines.begin(), lines.end(),
                             [](const QByteArray& line) { return !line.trimmed().isEmpty(); }));
}

// Asked of the server directly, so that the test process itself loads no
// Qt Multimedia: the program's player must load it on its own.
inline bool soundServerReachable()
{
    return pulseEntries(QStringLiteral("sinks")) > 0;
}

// Whether the program's own environment reaches any sound server, asked of
// pactl so that the test loads no Qt Multimedia either.
inline bool programReachesSoundServer()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished(kPlenty) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

inline int playingStreams()
{
    return pulseEntries(QStringLiteral("sink-inputs"));
}

// Records the null sink's monitor: everything the program plays, as mono
// samples at the recording's own rate. Asked for no latency, the null sink
// renders in blocks of up to two seconds, and a recording that joins in the
// middle of a sound begins with such a block of silence.
class SinkRecorder
{
public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        m_path = m_dir.filePath(QStringLiteral("heard.raw"));
        const int before = pulseEntries(QStringLiteral("source-outputs"));
        m_parec.setProcessEnvironment(listenerEnvironment());
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("-d"), QStringLiteral("test_sink.monitor"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                       QStringLiteral("--latency-msec=20"), QStringLiteral("--rate=%1").arg(kRate),
                       m_path});
        // Listening has begun once the server counts parec among its
        // recording streams; a sound started earlier would lose its start.
        return m_parec.waitForStarted(kPlenty) &&
               QTest::qWaitFor(
                   [&] { return pulseEntries(QStringLiteral("source-outputs")) > before; },
                   kPlenty);
    }

    // The sink's monitor delivers sound only while something plays, and a
    // slow build feeds the sink late; so the wait is for the sound, not for
    // the clock.
    bool waitUntilHeard(int ms)
    {
        const qint64 bytes = qint64(ms) * kRate / 1000 * 2;
        return QTest::qWaitFor([&] { return QFileInfo(m_path).size() >= bytes; }, 6 * kPlenty);
    }

    // How many samples parec has received so far: the position of what is
    // being heard now, late by parec's own latency (20 ms asked for).
    qint64 samplesSoFar() const { return QFileInfo(m_path).size() / 2; }

    Samples stop()
    {
        m_parec.terminate();
        if (!m_parec.waitForFinished(kPlenty))
            m_parec.kill();
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        return fromLittleEndian(bytes.constData(), bytes.size());
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QProcess m_parec;
};
