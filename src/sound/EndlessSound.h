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
    // the last of them. startBytes: see size().
    bool open(const char* samples, qsizetype bytes, qint64 startBytes,
              std::function<void()> handedOver);

    bool isSequential() const override { return true; }
    // Qt 6.4's sink lowers the server's start threshold to the size of a
    // source smaller than it; otherwise the server waits for a whole buffer
    // (some 125 ms here) before it plays. Given the size of the first period
    // the sink reads, the sound is heard once that period is written, and
    // the rest of the buffer follows within the same turn of the event loop.
    qint64 size() const override { return m_startBytes; }
    // The sink asks this on PulseAudio's own thread, so it reads no state.
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    const char* m_samples = nullptr;
    qsizetype m_bytes = 0;
    qsizetype m_read = 0;
    qint64 m_startBytes = 0;
    std::function<void()> m_handedOver;
};
