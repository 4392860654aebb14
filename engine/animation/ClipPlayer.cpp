/*
 * Moves a clip's time forward or back and writes the sampled track values into the transforms
 * below the object. Choosing a clip, placing its time and starting it are separate steps that
 * share m_current, m_time and m_playing. Play by name runs them as SetClip, Rewind, Play, since
 * Rewind needs the new clip to know its speed and length. Update and Sample both pose through
 * ApplyPose, which reads m_time but never changes it.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/model/AnimationClip.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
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
    // A time reached in one clip has no meaning in another, so a change of clip starts at 0;
    // setting the same clip again keeps the position.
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
    // The default clip steps in only while none is current. m_time is left alone, so a stopped
    // clip resumes where it was.
    if (!m_current) m_current = m_clip;
    m_playing = m_current != nullptr;
}

bool ClipPlayer::Play(const std::string& name) {
    if (!SetClip(name)) return false;
    Rewind();
    Play();
    return true;
}

void ClipPlayer::SetNormalizedTime(float normalizedTime) {
    if (m_current) m_time = normalizedTime * std::max(0.0f, m_current->GetLength());
}

void ClipPlayer::Sample() {
    ++m_sampleCount;
    m_lastSampledTime = m_time;
    ApplyPose();
}

void ClipPlayer::ApplyPose() {
    if (!m_current || m_current->GetChannels().empty() || !TryGetGameObject()) return;
    const float length = std::max(0.0f, m_current->GetLength());
    float time = m_time;
    // Update lets m_time of a looping clip run on, so the wrap is done here on a copy. fmod keeps
    // the sign: with length 2, a time of -0.5 stays -0.5 and becomes 1.5 once the length is added.
    // A zero length would give NaN.
    if (m_current->IsLooping() && length > 0.0f) {
        time = std::fmod(time, length);
        if (time < 0.0f) time += length;
    }
    for (const AnimationChannel& channel : m_current->GetChannels()) {
        auto it = m_bones.find(channel.m_bone);
        // A name without a match is stored too, as a null handle, so the hierarchy is walked once
        // per track name.
        if (it == m_bones.end()) {
            Transform* found = nullptr;
            GetGameObject().ForEachInHierarchy([&](GameObject& o) {
                if (!found && &o != &GetGameObject() && o.GetName() == channel.m_bone) found = &o.GetTransform();
            });
            it = m_bones.emplace(channel.m_bone, Handle<Transform>(found)).first;
        }
        Transform* bone = it->second.Get();
        if (!bone) continue;
        const Vector4 v = channel.Sample(time);
        switch (channel.m_path) {
            case AnimationPath::Translation:
                bone->SetLocalPosition({v.x, v.y, v.z});
                break;
            case AnimationPath::Rotation:
                bone->SetLocalRotation(Quaternion{v.x, v.y, v.z, v.w}.Normalized());
                break;
            case AnimationPath::Scale:
                bone->SetLocalScale({v.x, v.y, v.z});
                break;
        }
    }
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
    if (m_current->IsLooping() && length > 0.0f) {
        ApplyPose();
        return;
    }
    // The end depends on direction: at length 0.5, a forward step from 0.4 to 0.6 is pulled back
    // to 0.5. Clamping comes before ApplyPose so that the final pose is exactly the clip's end. A
    // looping clip of zero length also lands here and stops.
    if (speed >= 0.0f && m_time >= length) {
        m_time = length;
        m_playing = false;
    } else if (speed < 0.0f && m_time <= 0.0f) {
        m_time = 0.0f;
        m_playing = false;
    }
    ApplyPose();
}

}  // namespace engine
