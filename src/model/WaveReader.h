// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

// Finds the sound in a RIFF WAVE file held in memory. The "fmt " and "data"
// chunks may stand anywhere among other chunks (recorders add "bext", "LIST"
// and more), and odd-sized chunks carry a pad byte. Only 16-bit PCM is
// accepted; a file that is malformed in any way gives nothing, and nothing
// outside the given bytes is ever read.
struct WaveSound
{
    int sampleRate = 0;
    int channels = 0;
    const char* samples = nullptr; // inside the file's bytes
    qsizetype sampleBytes = 0;
};

std::optional<WaveSound> readWave(const char* data, qsizetype size);
