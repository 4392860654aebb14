// The mixer's cost per frame of game: one frame's block (1/30 s) of 32 looping voices at their
// own pitches, against the reference of only clearing and summing that block once per voice.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

constexpr int kVoices = 32;
constexpr size_t kFrameBlock = engine::AudioMixer::c_sampleRate / 30;

std::shared_ptr<engine::AudioSound> Tone() {
    auto sound = std::make_shared<engine::AudioSound>();
    for (int i = 0; i < engine::AudioMixer::c_sampleRate; ++i)
        sound->samples.push_back(0.5f * std::sin(2.0f * 3.14159265f * 440.0f * i / engine::AudioMixer::c_sampleRate));
    return sound;
}

void BM_MixFrameOf32Voices(benchmark::State& state) {
    engine::AudioMixer mixer(5);
    const auto sound = Tone();
    for (int v = 0; v < kVoices; ++v) {
        engine::AudioVoiceStart start;
        start.sound = sound;
        start.loop = true;
        start.pitch = 0.8f + 0.01f * v;
        start.gainLeft = 0.5f;
        start.gainRight = 0.3f;
        mixer.Start(start);
    }
    std::vector<float> block(kFrameBlock * engine::AudioMixer::c_channels);
    for (auto _ : state) {
        mixer.Render(block.data(), kFrameBlock);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixFrameOf32Voices);

// Reference: the same block cleared and each voice's samples added straight in, no resampling.
void BM_MixFrameReferencePlainSum(benchmark::State& state) {
    const auto sound = Tone();
    std::vector<float> block(kFrameBlock * engine::AudioMixer::c_channels);
    for (auto _ : state) {
        std::fill(block.begin(), block.end(), 0.0f);
        for (int v = 0; v < kVoices; ++v)
            for (size_t f = 0; f < kFrameBlock; ++f) {
                block[2 * f] += 0.5f * sound->samples[f];
                block[2 * f + 1] += 0.3f * sound->samples[f];
            }
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixFrameReferencePlainSum);

}  // namespace
