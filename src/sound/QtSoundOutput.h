#pragma once

#include "platform/SoundOutput.h"
#include "sound/EndlessSound.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class QAudioSink;

// Plays through Qt Multimedia on the default audio output. Without an audio
// output it takes no sound. The sink reads the sound itself (Qt's pull mode)
// from a source that goes on with silence after it, and the stream is closed
// here once the sound has been heard: see EndlessSound for why.
class QtSoundOutput : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    bool play(const char* samples, qsizetype bytes, int sampleRate, int channels) override;
    void stop() override;
    bool isPlaying() const override;
    qint64 playedMs() const override;
    void setStoppedHandler(std::function<void()> handler) override;

private:
    void onStateChanged();
    void waitUntilHeard();
    void closeOncePlayedOut();

    std::unique_ptr<QAudioSink> m_sink;
    EndlessSound m_sound;
    qint64 m_durationUs = 0;
    QTimer m_drainPoll;
    QElapsedTimer m_drainingFor;
    qint64 m_drainLimitMs = 0;
    std::function<void()> m_stopped;
};
