// A curve of keyframes evaluated over time: cubic Hermite between neighbouring keys from their
// tangents (value change per unit of time), a step where either tangent is infinite, and the
// first or last key's value outside the keyed range. Design data uses it for falloffs and ramps.
#pragma once

#include <vector>

namespace engine {

class FieldVisitor;

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    void VisitFields(FieldVisitor& v);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& GetKeys() const { return m_keys; }
    // Kept in time order.
    void SetKeys(std::vector<Keyframe> keys);

    void VisitFields(FieldVisitor& v);

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace engine
