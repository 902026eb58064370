// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CueReader.h"
#include "model/Language.h"
#include "platform/PlaybackClock.h"
#include "platform/WavePlayer.h"

#include <QByteArrayView>
#include <QList>
#include <QObject>

#include <cstdlib>
#include <memory>
#include <optional>

// The spoken explanation: the recording, the player that plays it, the time
// it has reached and the cues timed to it. It always plays from a private
// copy of the recording, refilled at every play(). Where no sound can play
// (no sound server, no sound module), it still runs for the recording's
// length on the clock, so that whatever follows it (the captions) runs in
// silence. It knows nothing of windows: whoever shows the captions follows
// started(), stopped(), positionMs() and cuesChanged().
class Narration : public QObject
{
    Q_OBJECT

public:
    // The recording and the cues the program carries in its resources, in
    // Czech.
    explicit Narration(QObject* parent = nullptr);
    // Any recording and cues. The recording's bytes are not copied here:
    // they are read at every play() and must outlive the narration.
    Narration(QByteArrayView recording, const QList<Cue>& cues, QObject* parent = nullptr);
    ~Narration() override;

    // From the beginning, whatever played before.
    void play();
    void stop();
    // Opens the sound output ahead of play(), e.g. when the pointer comes
    // onto the loudspeaker, so that the click itself does not wait for it.
    void prepare();

    // From now on the carried recording and cues of the language; Slovak is
    // the Czech voice with Slovak captions. A sound still playing stops, so
    // that the next play() speaks the new language. A narration of other
    // bytes counts as Czech and keeps them until another language is set.
    void setLanguage(Language language);
    Language language() const { return m_language; }

    // From play() until the end or stop(): heard, or on the clock where
    // nothing can be heard.
    bool isPlaying() const { return positionMs().has_value(); }
    // Milliseconds into the recording, or nothing when it is not playing.
    std::optional<qint64> positionMs() const { return m_clock.positionMs(); }
    qint64 lengthMs() const;
    const QList<Cue>& cues() const { return m_cues; }

signals:
    void started();
    // By stop(), a new play() or the sound's end; a run on the clock that
    // reaches its end only shows as positionMs() giving nothing.
    void stopped();
    // setLanguage() brought other cues: whoever shows them fetches cues().
    void cuesChanged();

private:
    QByteArrayView recording() const;

    Language m_language = Language::Czech;
    // Unset for the carried recording, which is looked up when first needed:
    // even its length, stored beside its bytes, would bring its pages in at
    // every start.
    mutable std::optional<QByteArrayView> m_recording;
    QList<Cue> m_cues;
    // Read from the recording's header when first asked: a start touches
    // none of the recording's pages.
    mutable std::optional<qint64> m_lengthMs;
    // Declared before the player, so that the player, which reads the copy
    // while it plays, is gone before the copy is released.
    std::unique_ptr<char, decltype(&std::free)> m_copy{nullptr, &std::free};
    WavePlayer m_player;
    PlaybackClock m_clock{m_player};
};
