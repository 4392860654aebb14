/*
 * Keeps a list of voices and adds them, block by block, into an interleaved stereo buffer. Start
 * appends a voice and hands out the id by which the setters, Stop and Seek find it later; these
 * change only its state, which the next Render turns into sound. RenderVoice or Stop marks a voice
 * finished and Render then erases it, so a call with the id of an erased voice does nothing.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At least one bus exists whatever the count, so the clamp in Start has a valid range.
AudioMixer::AudioMixer(int busCount) : m_busGains(static_cast<size_t>(std::max(busCount, 1)), 1.0f) {}

AudioVoiceId AudioMixer::Start(const AudioVoiceStart& start) {
    // Refusing empty sounds here is what lets Seek subtract one from the size and RenderVoice take
    // a remainder by the length.
    if (!start.sound || start.sound->samples.empty()) return 0;
    Voice voice;
    voice.id = m_nextId++;
    // When the counter wraps round it skips 0, which means "no voice".
    if (m_nextId == 0) m_nextId = 1;
    voice.sound = start.sound;
    voice.bus = std::clamp(start.bus, 0, static_cast<int>(m_busGains.size()) - 1);
    voice.loop = start.loop;
    voice.pitch = start.pitch;
    voice.targetLeft = start.gainLeft;
    voice.targetRight = start.gainRight;
    m_voices.push_back(std::move(voice));
    return m_voices.back().id;
}

// The pointer is good only until Start or Render changes the list.
AudioMixer::Voice* AudioMixer::Find(AudioVoiceId id) {
    for (Voice& v : m_voices)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(AudioVoiceId id) const {
    for (const Voice& v : m_voices)
        if (v.id == id) return &v;
    return nullptr;
}

bool AudioMixer::IsPlaying(AudioVoiceId id) const {
    const Voice* v = id != 0 ? Find(id) : nullptr;
    return v && !v->finished;
}

void AudioMixer::SetGains(AudioVoiceId id, float left, float right) {
    if (Voice* v = Find(id)) {
        v->targetLeft = left;
        v->targetRight = right;
    }
}

void AudioMixer::SetPitch(AudioVoiceId id, float pitch) {
    if (Voice* v = Find(id)) v->pitch = std::max(pitch, 0.01f);
}

void AudioMixer::Stop(AudioVoiceId id, float fadeSeconds) {
    Voice* v = Find(id);
    if (!v) return;
    // A fade of 0.5 s becomes 11025 output frames; a negative time counts as 0 and ends the voice
    // at once.
    const int64_t frames = static_cast<int64_t>(std::lround(std::max(fadeSeconds, 0.0f) * c_sampleRate));
    if (frames <= 0) {
        v->finished = true;
    } else if (v->fadeTotal == 0 || frames < v->fadeLeft) {
        // A second, quicker stop cuts a slow fade short; a slower one never stretches it.
        v->fadeTotal = frames;
        v->fadeLeft = frames;
    }
}

void AudioMixer::Seek(AudioVoiceId id, float fraction) {
    // Fraction 1 lands on the last sample, not past it, so the position stays a valid index.
    if (Voice* v = Find(id))
        v->position = std::clamp(fraction, 0.0f, 1.0f) * static_cast<double>(v->sound->samples.size() - 1);
}

void AudioMixer::SetBusGain(int bus, float gain) {
    if (bus >= 0 && bus < static_cast<int>(m_busGains.size())) m_busGains[static_cast<size_t>(bus)] = gain;
}

void AudioMixer::RenderVoice(Voice& v, float* out, size_t frames) {
    const std::vector<float>& s = v.sound->samples;
    const double length = static_cast<double>(s.size());
    // Source samples per output frame: a 44100 Hz sound at pitch 1 moves on 2.0 samples a frame.
    const double step = v.pitch * static_cast<double>(v.sound->sampleRate) / c_sampleRate;
    const float bus = m_busGains[static_cast<size_t>(v.bus)];
    const float endLeft = v.targetLeft * bus, endRight = v.targetRight * bus;
    // The ramp starts at the level the last block ended on; a new voice has none and starts
    // straight at its target.
    const float startLeft = v.appliedLeft < 0.0f ? endLeft : v.appliedLeft;
    const float startRight = v.appliedRight < 0.0f ? endRight : v.appliedRight;
    v.appliedLeft = endLeft;
    v.appliedRight = endRight;
    if (!out) {
        // Only the bookkeeping: where the voice is, whether it ended, how far its fade went.
        v.position += step * static_cast<double>(frames);
        // With 100 samples, position 90, step 1 and 30 frames, a loop goes to 120 and wraps to 20.
        if (v.loop)
            v.position = std::fmod(v.position, length);
        else if (v.position >= length)
            v.finished = true;
        if (v.fadeTotal > 0) {
            v.fadeLeft -= static_cast<int64_t>(frames);
            if (v.fadeLeft <= 0) v.finished = true;
        }
        return;
    }
    for (size_t f = 0; f < frames; ++f) {
        if (v.position >= length) {
            if (!v.loop) {
                v.finished = true;
                return;
            }
            // A remainder rather than one subtraction, since a large step over a short sound can
            // pass its end more than once.
            v.position = std::fmod(v.position, length);
        }
        const size_t i = static_cast<size_t>(v.position);
        const float frac = static_cast<float>(v.position - static_cast<double>(i));
        // Position 3.25 blends a quarter of sample 4 into sample 3. Past the last sample a loop
        // blends towards the first, while a single play holds the last.
        const size_t next = i + 1 < s.size() ? i + 1 : (v.loop ? 0 : i);
        float sample = s[i] + (s[next] - s[i]) * frac;
        if (v.fadeTotal > 0) {
            if (v.fadeLeft <= 0) {
                v.finished = true;
                return;
            }
            sample *= static_cast<float>(v.fadeLeft) / static_cast<float>(v.fadeTotal);
            --v.fadeLeft;
        }
        // Reaches exactly 1 on the last frame, so the next block carries on from the same level.
        const float t = frames > 1 ? static_cast<float>(f) / static_cast<float>(frames - 1) : 1.0f;
        out[2 * f] += sample * (startLeft + (endLeft - startLeft) * t);
        out[2 * f + 1] += sample * (startRight + (endRight - startRight) * t);
        v.position += step;
    }
    // Checked again after the loop so that a voice ending on the block's last frame is finished
    // now, as in the path without a buffer.
    if (v.fadeTotal > 0 && v.fadeLeft <= 0) v.finished = true;
    if (!v.loop && v.position >= length) v.finished = true;
}

void AudioMixer::Render(float* out, size_t frames) {
    // Voices add to the buffer, so it has to start at zero.
    if (out) std::fill(out, out + frames * c_channels, 0.0f);
    for (Voice& v : m_voices)
        if (!v.finished) RenderVoice(v, out, frames);
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.finished; }),
                   m_voices.end());
}

}  // namespace engine
