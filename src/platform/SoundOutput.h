#pragma once

#include <QtGlobal>

#include <functional>

// What the program asks of a sound output: raw 16-bit PCM samples played in
// the background, one sound at a time. The output that plays through Qt
// Multimedia lives in a module of its own (src/sound/), opened by
// SoundModule on the first sound, so that a start without sound loads none
// of Qt Multimedia. Kept free of QObject and of anything defined in the
// program, so that the module needs no symbol of the program's.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Starts playing and returns: true if an audio output took the sound.
    // The samples must stay valid until stop() or the end of the sound.
    virtual bool play(const char* samples, qsizetype bytes, int sampleRate, int channels) = 0;
    // Returns once nothing plays and the samples are no longer read.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // What the server reports as heard, in milliseconds; 0 when silent.
    virtual qint64 playedMs() const = 0;
    // Called each time a sound that played stops, by stop() or at its end.
    virtual void setStoppedHandler(std::function<void()> handler) = 0;
};

// The module's one entry point; the version in its name changes with the
// class above, so that a module of another build is not mistaken for this one.
#define ZORBALET_SOUND_OUTPUT_ENTRY "zorbalet_create_sound_output_v1"
using CreateSoundOutput = SoundOutput* (*)();
