/*
 * Three destinations for the finished mix, each made by its own factory, which returns an output
 * only once it has opened. The silent one refuses samples, the file one converts floats to 16-bit
 * and passes them to a WavFileWriter, and the device one pushes floats onto SDL's queue.
 * Destroying an output completes it: the writer fills in the file's sizes, or the device is
 * closed.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavFile.h"

namespace engine {

namespace {

class SilentOutput final : public AudioOutput {
public:
    bool WantsSamples() const override { return false; }
    void Write(const float*, size_t) override {}
    std::string Describe() const override { return "silent"; }
};

class WavFileOutput final : public AudioOutput {
public:
    bool Open(const std::filesystem::path& path, std::string* error) {
        m_path = path;
        return m_writer.Open(path, AudioMixer::c_sampleRate, AudioMixer::c_channels, error);
    }
    bool WantsSamples() const override { return true; }
    void Write(const float* interleaved, size_t frames) override {
        // The block is a member so that its memory is reused from one write to the next.
        m_block.resize(frames * AudioMixer::c_channels);
        // Clamping comes before scaling, since a sum of voices can pass 1 and would not fit 16
        // bits: 1.5 becomes 32767, 0.5 becomes 16384 and -1 becomes -32767.
        for (size_t i = 0; i < m_block.size(); ++i)
            m_block[i] = static_cast<int16_t>(std::lround(std::clamp(interleaved[i], -1.0f, 1.0f) * 32767.0f));
        m_writer.Append(m_block.data(), frames);
    }
    std::string Describe() const override { return "the file " + m_path.string(); }

private:
    std::filesystem::path m_path;
    WavFileWriter m_writer;
    std::vector<int16_t> m_block;
};

// Queued (pushed) audio: the game thread hands over each frame's mix, so nothing of ours runs
// on SDL's audio thread. A frame late is a gap; a queue grown long (a stall) drops the excess so
// sound never lags far behind the picture.
class DeviceOutput final : public AudioOutput {
public:
    // Also runs after an Open that failed halfway, so each step is undone only if it was done, the
    // device before the subsystem. SDL counts subsystem starts, so this gives back only our own.
    ~DeviceOutput() override {
        if (m_device != 0) SDL_CloseAudioDevice(m_device);
        if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool Open(std::string* error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        m_initialised = true;
        SDL_AudioSpec want{};
        want.freq = AudioMixer::c_sampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = AudioMixer::c_channels;
        want.samples = 512;
        SDL_AudioSpec have{};
        // Allowing no changes means the queue takes exactly the format asked for, so `have` needs
        // no look.
        m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the device differs
        if (m_device == 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        m_name = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?";
        // A little ahead, so the first frames' jitter is not heard as gaps.
        std::vector<float> lead(static_cast<size_t>(AudioMixer::c_sampleRate / 20) * AudioMixer::c_channels, 0.0f);
        // 1102 silent frames, about 50 ms, are queued before the device is unpaused; SDL opens it
        // paused.
        SDL_QueueAudio(m_device, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
        SDL_PauseAudioDevice(m_device, 0);
        return true;
    }
    bool WantsSamples() const override { return true; }
    void Write(const float* interleaved, size_t frames) override {
        const Uint32 bytesPerFrame = AudioMixer::c_channels * sizeof(float);
        // A quarter of a second: 5512 frames of 8 bytes, 44096 bytes in all.
        const Uint32 limit = static_cast<Uint32>(AudioMixer::c_sampleRate / 4) * bytesPerFrame;
        // The test comes before the push, so the queue can pass the limit by one block; beyond
        // that, whole blocks are dropped until the device has played it down.
        if (SDL_GetQueuedAudioSize(m_device) > limit) return;
        SDL_QueueAudio(m_device, interleaved, static_cast<Uint32>(frames) * bytesPerFrame);
    }
    std::string Describe() const override { return "the sound device (" + m_name + ")"; }

private:
    bool m_initialised = false;
    SDL_AudioDeviceID m_device = 0;
    std::string m_name;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::CreateSilent() { return std::make_unique<SilentOutput>(); }

std::unique_ptr<AudioOutput> AudioOutput::CreateWavFile(const std::filesystem::path& path, std::string* error) {
    auto output = std::make_unique<WavFileOutput>();
    // On failure the half-opened output is destroyed here, and `error` already holds the reason.
    if (!output->Open(path, error)) return nullptr;
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::CreateDevice(std::string* error) {
    auto output = std::make_unique<DeviceOutput>();
    if (!output->Open(error)) return nullptr;
    return output;
}

}  // namespace engine
