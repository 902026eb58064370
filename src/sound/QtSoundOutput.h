#pragma once

#include "platform/SoundOutput.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class QAudioSink;
class QIODevice;

// Plays through Qt Multimedia on the default audio output. Without an audio
// output it takes no sound.
//
// The samples are written to the sink as it has room for them, rather than
// read by the sink itself: Qt's PulseAudio sink reads one 20-ms period per
// turn of the event loop and the server starts playing only once the whole
// buffer is full, some 60 ms after the click; written at once, the buffer
// is full and plays at once.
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
    void feed();
    bool allFed() const { return m_fed >= m_samples.size(); }
    void drain();
    void closeOncePlayedOut();

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_input = nullptr; // the sink's, valid while it plays
    QByteArray m_samples;
    qsizetype m_fed = 0;
    QTimer m_feedTimer;
    qint64 m_durationUs = 0;
    QTimer m_drainPoll;
    QElapsedTimer m_drainingFor;
    qint64 m_drainLimitMs = 0;
    std::function<void()> m_stopped;
};
