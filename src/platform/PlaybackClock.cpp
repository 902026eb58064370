// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlaybackClock.h"

#include "platform/WavePlayer.h"

PlaybackClock::PlaybackClock(const WavePlayer& player, QObject* parent)
    : QObject(parent), m_player(player)
{
    // A run on the elapsed-time source does not follow the player, so the player's signal leaves
    // it running.
    connect(&player, &WavePlayer::stopped, this, [this] {
        if (m_source == Source::Player)
            stop();
    });
}

void PlaybackClock::start(qint64 lengthMs)
{
    // A run still going ends first, so listeners get its stopped() before the new started().
    stop();
    m_source = m_player.isPlaying() ? Source::Player : Source::Clock;
    m_lengthMs = lengthMs;
    m_since.start();
    emit started();
}

void PlaybackClock::stop()
{
    if (m_source == Source::None)
        return;
    // Cleared before the signal, so a slot that asks for positionMs() already gets nothing.
    m_source = Source::None;
    emit stopped();
}

std::optional<qint64> PlaybackClock::positionMs() const
{
    switch (m_source) {
    case Source::Player:
        return m_player.isPlaying() ? std::optional<qint64>(m_player.playedMs()) : std::nullopt;
    case Source::Clock:
        // With a length of 3000, 2999 ms is still a position and 3000 gives nothing.
        if (const qint64 elapsed = m_since.elapsed(); elapsed < m_lengthMs)
            return elapsed;
        return std::nullopt;
    case Source::None:
        break;
    }
    return std::nullopt;
}
