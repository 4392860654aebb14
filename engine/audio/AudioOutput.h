// Where the mix goes: nowhere (headless runs and tests that only read the record), a WAV file
// (tests and recorded runs check what played and when), or the sound device.
//
// The device is SDL2's audio, fed by our own mixer (AudioMixer), rather than OpenAL Soft: the game
// already opens SDL for its window and input, so no other library comes in, and one mixer of
// ours makes what the device plays and what a recorded file holds the same samples, frame for
// frame, with the buses, parameters and distance fades we need and nothing we don't.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // False for an output that discards the mix: the mixer then only keeps time.
    virtual bool WantsSamples() const = 0;
    // Interleaved stereo frames at AudioMixer::c_sampleRate, in -1..1 (clipped on the way out).
    virtual void Write(const float* interleaved, size_t frames) = 0;
    virtual std::string Describe() const = 0;

    static std::unique_ptr<AudioOutput> CreateSilent();
    // nullptr with the reason when the file cannot be written.
    static std::unique_ptr<AudioOutput> CreateWavFile(const std::filesystem::path& path, std::string* error = nullptr);
    // nullptr with the reason when no sound device can be opened.
    static std::unique_ptr<AudioOutput> CreateDevice(std::string* error = nullptr);
};

}  // namespace engine
