#pragma once

#include <QIODevice>

#include <functional>

// The recording, then silence for as long as it is read. Qt 6.4's PulseAudio
// sink asks the server to drain the stream when the stream runs dry while its
// source is at its end, and that request keeps the sink's address for a reply
// that can come after the sink is gone. A source that is never at its end is
// never drained that way; the output closes the stream itself once the
// recording has been heard.
class EndlessSound : public QIODevice
{
public:
    // The bytes must stay valid while the device is open; reading starts at
    // the first of them. handedOver is called once, from the read that takes
    // the last of them.
    bool open(const char* samples, qsizetype bytes, std::function<void()> handedOver);

    bool isSequential() const override { return true; }
    // The sink asks this on PulseAudio's own thread, so it reads no state.
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    const char* m_samples = nullptr;
    qsizetype m_bytes = 0;
    qsizetype m_read = 0;
    std::function<void()> m_handedOver;
};
