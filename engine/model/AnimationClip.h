// A named animation clip: its length, whether it loops, keyframe tracks that move bones (by bone
// name) and keyframe events that call named operations on the character. Clips come from model
// files, or from content: a length and events, and keyframe tracks of the nodes of a rig (the
// take-off, landing and jump rigs that carry a ship, the skybox).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/math/Vector4.h"

namespace engine {

enum class AnimationPath { Translation, Rotation, Scale };
enum class AnimationInterpolation { Step, Linear };

template <>
struct EnumNames<AnimationPath> {
    static constexpr std::array<const char*, 3> names{"Translation", "Rotation", "Scale"};
};
template <>
struct EnumNames<AnimationInterpolation> {
    static constexpr std::array<const char*, 2> names{"Step", "Linear"};
};

// One animated property of one bone. Rotations are (x, y, z, w) quaternions, the others use xyz
// (content writes w as 0 for them).
struct AnimationChannel {
    std::string m_bone;
    AnimationPath m_path = AnimationPath::Translation;
    AnimationInterpolation m_interpolation = AnimationInterpolation::Linear;
    std::vector<float> m_times;  // ascending, seconds
    std::vector<Vector4> m_values;

    // The value at a time; before the first key the first value, after the last the last.
    Vector4 Sample(float time) const;
    void VisitFields(FieldVisitor& v);
};

// Calls the operation named m_function on the character when playback passes m_time.
struct AnimationEvent {
    float m_time = 0.0f;
    std::string m_function;
    std::string m_stringParameter;
    float m_floatParameter = 0.0f;
    int32_t m_intParameter = 0;
    void VisitFields(FieldVisitor& v);
};

class AnimationClip final : public Asset {
public:
    void VisitFields(FieldVisitor& v) override;
    // Makes the tracks content gave sound: keys past the shorter of times and values, and keys
    // whose time does not rise, are dropped with an error naming the clip; rotations are unit.
    void OnLoaded() override;

    // Seconds; 0 or less finishes on the first frame it plays.
    float GetLength() const { return m_length; }
    void SetLength(float seconds) { m_length = seconds; }
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }

    const std::vector<AnimationChannel>& GetChannels() const { return m_channels; }
    void AddChannel(AnimationChannel channel);
    // Events in time order.
    const std::vector<AnimationEvent>& GetEvents() const { return m_events; }
    void AddEvent(AnimationEvent event);

private:
    void SortEvents();

    float m_length = 0.0f;
    bool m_loop = false;
    std::vector<AnimationEvent> m_events;
    std::vector<AnimationChannel> m_channels;
};

}  // namespace engine
