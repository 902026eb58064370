/*
 * Copies the bytes given to open() into each read and fills what is left with zeros, so that a
 * read never comes up short.
 */
#include "sound/EndlessSound.h"

#include <algorithm>
#include <cstring>
#include <utility>

bool EndlessSound::open(const char* samples, qsizetype bytes, qint64 startBytes,
                        std::function<void()> handedOver)
{
    m_samples = samples;
    m_bytes = bytes;
    m_read = 0;
    m_startBytes = startBytes;
    m_handedOver = std::move(handedOver);
    // Unbuffered: what is read is what the sink has taken, not a read-ahead.
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 EndlessSound::readData(char* data, qint64 maxSize)
{
    const qsizetype left = m_bytes - m_read;
    const qsizetype real = std::min<qsizetype>(left, qsizetype(maxSize));
    if (real > 0)
        std::memcpy(data, m_samples + m_read, size_t(real));
    std::memset(data + real, 0, size_t(maxSize - real));
    m_read += real;
    // The callback is taken out before it runs, so the later silent reads, which also find m_read
    // at the end, do not call it again.
    if (m_read == m_bytes && m_handedOver)
        std::exchange(m_handedOver, nullptr)();
    return maxSize;
}

qint64 EndlessSound::writeData(const char*, qint64)
{
    return -1;
}
