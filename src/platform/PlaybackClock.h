// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <optional>

class WavePlayer;

// Where in a sound the listener is, for whatever follows it in time (the
// captions). While the player plays, its heard position; where it cannot
// play (no sound server), the time since start(), up to the sound's length,
// so that what follows the sound still runs in silence.
class PlaybackClock : public QObject
{
    Q_OBJECT

public:
    explicit PlaybackClock(const WavePlayer& player, QObject* parent = nullptr);

    // Call right after the player was asked to play a sound of this length.
    void start(qint64 lengthMs);
    void stop();
    // Milliseconds into the sound, or nothing once it has stopped or ended.
    std::optional<qint64> positionMs() const;

signals:
    void started();
    // By stop(), a new start() or the player; a silent run that reaches its
    // end only shows as positionMs() giving nothing.
    void stopped();

private:
    enum class Source
    {
        None,
        Player,
        Clock
    };

    const WavePlayer& m_player;
    Source m_source = Source::None;
    QElapsedTimer m_since;
    qint64 m_lengthMs = 0;
};
