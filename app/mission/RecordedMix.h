// Test support: a run's mix read back from the WAV file its audio layer wrote, measured at the
// times the layer's record gives for what the game posted.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/WavFile.h"

class RecordedMix {
public:
    // Ends the layer's file output (silent from here on) and reads the file.
    bool Finish(engine::AudioLayer& audio, const std::filesystem::path& file) {
        m_start = audio.GetOutputStartTime();
        audio.SetOutput(nullptr);
        return engine::WavFile::Read(file, m_mix) && m_mix.channels == 2;
    }
    double GetEndTime() const { return m_start + static_cast<double>(m_mix.GetFrameCount()) / m_mix.sampleRate; }

    // Root mean square of both ears between two mix times.
    float Rms(double from, double to) const {
        const double rate = m_mix.sampleRate;
        const size_t a = static_cast<size_t>(std::max(from - m_start, 0.0) * rate);
        const size_t b = std::min(m_mix.GetFrameCount(), static_cast<size_t>(std::max(to - m_start, 0.0) * rate));
        double sum = 0;
        for (size_t i = 2 * a; i < 2 * b; ++i) sum += (m_mix.samples[i] / 32767.0) * (m_mix.samples[i] / 32767.0);
        return b > a ? static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(b - a)))) : 0.0f;
    }
    // Whether some post of the event is heard: what the mix gains just after it over just before
    // (the sounds already playing go on under it, and uncorrelated sounds add as squares).
    bool Heard(const engine::AudioLayer& audio, const std::string& event, int& posts) const {
        posts = 0;
        for (const engine::PostedAudioEvent& e : audio.GetPostedEvents()) {
            if (e.eventName != event) continue;
            ++posts;
            const float before = Rms(e.time - 0.1, e.time), after = Rms(e.time, e.time + 0.1);
            if (std::sqrt(std::max(0.0f, after * after - before * before)) > 0.01f) return true;
        }
        return false;
    }

private:
    engine::WavData m_mix;
    double m_start = 0.0;
};
