#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::VisitFields(FieldVisitor& v) {
    Field(v, "m_clips", m_clips);
    Field(v, "m_clip", m_clip);
}

void ClipPlayer::AddClip(AnimationClip* clip) {
    if (clip && std::find(m_clips.begin(), m_clips.end(), clip) == m_clips.end()) m_clips.push_back(clip);
}

AnimationClip* ClipPlayer::Find(const std::string& name) const {
    if (m_clip && m_clip->GetName() == name) return m_clip;
    for (AnimationClip* clip : m_clips)
        if (clip && clip->GetName() == name) return clip;
    return nullptr;
}

bool ClipPlayer::SetClip(const std::string& name) {
    AnimationClip* clip = Find(name);
    if (!clip) return false;
    if (clip != m_current) m_time = 0.0f;
    m_current = clip;
    return true;
}

void ClipPlayer::Rewind() {
    // A clip playing backwards starts from its end.
    bool backwards = m_current && GetSpeed(m_current->GetName()) < 0.0f;
    m_time = backwards ? std::max(0.0f, m_current->GetLength()) : 0.0f;
}

void ClipPlayer::Play() {
    if (!m_current) m_current = m_clip;
    m_playing = m_current != nullptr;
}

bool ClipPlayer::Play(const std::string& name) {
    if (!SetClip(name)) return false;
    Rewind();
    Play();
    return true;
}

void ClipPlayer::Sample() {
    ++m_sampleCount;
    m_lastSampledTime = m_time;
}

float ClipPlayer::GetSpeed(const std::string& clipName) const {
    auto it = m_speeds.find(clipName);
    return it == m_speeds.end() ? 1.0f : it->second;
}

bool ClipPlayer::IsPlaying(const std::string& clipName) const {
    return m_playing && m_current && m_current->GetName() == clipName;
}

void ClipPlayer::Update() {
    if (!m_playing || !m_current) return;
    float length = std::max(0.0f, m_current->GetLength());
    float speed = GetSpeed(m_current->GetName());
    m_time += static_cast<float>(Time::DeltaTime()) * speed;
    if (speed >= 0.0f && m_time >= length) {
        m_time = length;
        m_playing = false;
    } else if (speed < 0.0f && m_time <= 0.0f) {
        m_time = 0.0f;
        m_playing = false;
    }
}

}  // namespace engine
