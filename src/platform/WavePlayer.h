// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundOutput.h"

#include <QObject>

#include <memory>

// Plays a whole WAVE file held in memory on the default audio output, in the
// background. There is never more than one sound at a time; stop() returns
// once the sound has stopped and the bytes are no longer read. Without an
// audio output, without the sound module (see SoundModule), or for bytes
// that are no playable WAVE file, it stays silent. The module, and with it Qt
// Multimedia, is loaded on the first play().
class WavePlayer : public QObject
{
    Q_OBJECT

public:
    explicit WavePlayer(QObject* parent = nullptr);
    ~WavePlayer() override;

    // Opens the sound module ahead of play(), e.g. when the pointer comes
    // onto the loudspeaker, so that the click itself does not wait for it.
    void prepare() { openOutput(); }
    // Starts at once and returns; the bytes must stay valid until stop().
    void play(const char* wave, qsizetype size);
    void stop();
    // True from play() until the last sample has been heard, or stop().
    bool isPlaying() const;
    // How far into the sound the listener is: what the server reports as
    // played, which excludes what it still holds in its buffers. 0 when not
    // playing.
    qint64 playedMs() const;

signals:
    // started() once play() has handed the sound to an audio output;
    // stopped() when that sound has been heard to its end or was stopped.
    void started();
    void stopped();

private:
    bool openOutput();

    std::unique_ptr<SoundOutput> m_output;
    bool m_triedModule = false;
};
