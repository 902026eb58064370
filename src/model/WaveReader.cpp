// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WaveReader.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t le32(const char* p)
{
    // Read as unsigned bytes, so that values from 0x80 up are not sign-extended, and one at a
    // time, so that neither alignment nor the machine's byte order matters.
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

std::uint16_t le16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(b[0] | b[1] << 8);
}

bool isTag(const char* p, const char* tag)
{
    return std::memcmp(p, tag, 4) == 0;
}

constexpr std::uint16_t kPcm = 1;
constexpr qsizetype kChunkHeader = 8;
constexpr qsizetype kFmtSize = 16;

} // namespace

std::optional<WaveSound> readWave(const char* data, qsizetype size)
{
    if (!data || size < 12 || !isTag(data, "RIFF") || !isTag(data + 8, "WAVE"))
        return std::nullopt;

    const char* fmt = nullptr;
    WaveSound sound;
    qsizetype pos = 12;
    // Fewer than eight bytes left over cannot hold a chunk header and are ignored.
    while (pos + kChunkHeader <= size) {
        const char* header = data + pos;
        const qsizetype chunkSize = le32(header + 4);
        const qsizetype body = pos + kChunkHeader;
        // A chunk that claims more bytes than remain rejects the whole file, even if the sound was
        // already found.
        if (chunkSize > size - body)
            return std::nullopt;
        if (isTag(header, "fmt ")) {
            if (chunkSize < kFmtSize)
                return std::nullopt;
            fmt = data + body;
        } else if (isTag(header, "data")) {
            sound.samples = data + body;
            sound.sampleBytes = chunkSize;
        }
        // A chunk of 5 bytes advances by 6. If the last chunk lacks its pad byte, pos ends one
        // past size and the loop simply stops.
        pos = body + chunkSize + (chunkSize & 1);
    }
    if (!fmt || !sound.samples)
        return std::nullopt;

    const std::uint16_t format = le16(fmt);
    sound.channels = le16(fmt + 2);
    // A rate too large for int turns negative here and is refused below.
    sound.sampleRate = int(le32(fmt + 4));
    const std::uint16_t bits = le16(fmt + 14);
    // Channels and rate are also divisors in Narration::lengthMs, so neither may leave here as
    // zero.
    if (format != kPcm || bits != 16 || sound.channels < 1 || sound.channels > 2 ||
        sound.sampleRate <= 0)
        return std::nullopt;
    return sound;
}
