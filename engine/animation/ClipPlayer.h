// Plays one named clip at a time on its object, on scaled game time: set a clip by name, rewind,
// play, sample the pose, set a clip's speed, ask whether it plays. A clip with keyframe tracks
// poses the transforms below this object named like its tracks, each frame it plays and on every
// Sample; the samples taken are counted for tests. Clips may also come from a model's file by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class AnimationClip;
class Model;

class ClipPlayer final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    // The clips it can play by name (the default clip counts among them).
    void AddClip(AnimationClip* clip);
    bool HasClip(const std::string& name) const { return Find(name) != nullptr; }

    // Makes the named clip current, keeping its position; false (nothing changes) for an unknown name.
    bool SetClip(const std::string& name);
    AnimationClip* GetClip() const { return m_current; }
    void Rewind();
    // Moves to a point of the current clip, 0 its start and 1 its end (looping clips wrap).
    void SetNormalizedTime(float normalizedTime);
    void Play();
    // Rewinds and plays the named clip; false for an unknown name.
    bool Play(const std::string& name);
    void Stop() { m_playing = false; }
    // Applies the pose at the current position (counted, since nothing is posed headless).
    void Sample();

    // Playback speed of one clip, 1 unless set; negative plays backwards.
    void SetSpeed(const std::string& clipName, float speed) { m_speeds[clipName] = speed; }
    float GetSpeed(const std::string& clipName) const;

    bool IsPlaying() const { return m_playing; }
    bool IsPlaying(const std::string& clipName) const;
    float GetTime() const { return m_time; }
    int GetSampleCount() const { return m_sampleCount; }
    float GetLastSampledTime() const { return m_lastSampledTime; }

private:
    AnimationClip* Find(const std::string& name) const;
    void ApplyPose();

    std::vector<AnimationClip*> m_clips;
    AnimationClip* m_clip = nullptr;  // the default clip
    Model* m_model = nullptr;         // its clips are found by name after the listed ones
    AnimationClip* m_current = nullptr;
    std::map<std::string, float> m_speeds;
    float m_time = 0.0f;
    bool m_playing = false;
    int m_sampleCount = 0;
    float m_lastSampledTime = 0.0f;
    std::map<std::string, Handle<Transform>> m_bones;  // found on first use, by track name
};

}  // namespace engine
