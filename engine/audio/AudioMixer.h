// Our software mixer: mono sounds played as voices into a stereo mix, each with a level per ear,
// a pitch (played faster or slower, resampled linearly), looping or not, on a bus whose gain
// scales it. Level changes ramp across one rendered block so they never click. It knows nothing
// of objects or events; AudioLayer drives it. Not thread-safe: the game thread renders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A decoded sound: mono samples in -1..1.
struct AudioSound {
    std::vector<float> samples;
    int sampleRate = 22050;
    float GetLength() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

using AudioVoiceId = uint32_t;  // 0: none

struct AudioVoiceStart {
    std::shared_ptr<const AudioSound> sound;
    int bus = 0;
    bool loop = false;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    float pitch = 1.0f;
};

class AudioMixer {
public:
    static constexpr int c_sampleRate = 22050;
    static constexpr int c_channels = 2;

    explicit AudioMixer(int busCount);

    // 0 for a sound without samples.
    AudioVoiceId Start(const AudioVoiceStart& start);
    bool IsPlaying(AudioVoiceId id) const;
    void SetGains(AudioVoiceId id, float left, float right);
    void SetPitch(AudioVoiceId id, float pitch);
    // Fades the voice out over `fadeSeconds` (at once for 0) and ends it.
    void Stop(AudioVoiceId id, float fadeSeconds);
    // Moves the play position to a fraction (0..1) of the sound's length.
    void Seek(AudioVoiceId id, float fraction);
    void SetBusGain(int bus, float gain);

    // Mixes `frames` stereo frames into `out` (interleaved, overwritten); with nullptr the voices
    // only move on, as a silent output wants.
    void Render(float* out, size_t frames);
    size_t GetVoiceCount() const { return m_voices.size(); }

private:
    struct Voice {
        AudioVoiceId id = 0;
        std::shared_ptr<const AudioSound> sound;
        int bus = 0;
        bool loop = false;
        double position = 0.0;  // in the sound's samples
        float pitch = 1.0f;
        float targetLeft = 1.0f, targetRight = 1.0f;
        float appliedLeft = -1.0f, appliedRight = -1.0f;  // below 0: none yet, start at the target
        int64_t fadeTotal = 0;                            // frames; 0: not fading
        int64_t fadeLeft = 0;
        bool finished = false;
    };
    Voice* Find(AudioVoiceId id);
    const Voice* Find(AudioVoiceId id) const;
    void RenderVoice(Voice& voice, float* out, size_t frames);

    std::vector<Voice> m_voices;
    std::vector<float> m_busGains;
    AudioVoiceId m_nextId = 1;
};

}  // namespace engine
