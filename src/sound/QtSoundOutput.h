#pragma once

#include "platform/SoundOutput.h"

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class QAudioSink;

// Plays through Qt Multimedia on the default audio output. Without an audio
// output it takes no sound.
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
    void closeOncePlayedOut();

    std::unique_ptr<QAudioSink> m_sink;
    QByteArray m_samples;
    QBuffer m_buffer;
    qint64 m_durationUs = 0;
    QTimer m_drainPoll;
    QElapsedTimer m_drainingFor;
    qint64 m_drainLimitMs = 0;
    std::function<void()> m_stopped;
};
