// Parts a virtual camera's object may carry to move the view it gives without moving its own
// transform: an orbital body places the camera on a circle around a followed object, turned by
// a horizontal axis value (degrees) that input or a controller drives; a noise part shakes the
// pose by smooth gradient noise, scaled by an amplitude gain a player's option can zero.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class CameraOrbitalBody : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    // Where the camera sits: the followed object's position plus the offset turned about the
    // world's up axis by the horizontal axis value. False (nothing to follow) leaves the
    // camera's own transform in charge.
    bool GetCameraPosition(Vector3& position) const;
    Transform* GetFollowTarget() const { return m_followTarget.Get(); }

    Handle<Transform> m_followTarget;
    // From the followed object at a horizontal value of 0: behind and above it.
    Vector3 m_followOffset{0, 10, -40};
    // Degrees about the up axis; kept within -180..180 when set.
    float m_horizontalAxisValue = 0.0f;

    void SetHorizontalAxisValue(float degrees);
};

class CameraNoise : public Component {
public:
    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    // The shake at the noise part's current time: a position offset in the camera's axes and a
    // rotation; none at an amplitude gain of 0.
    Vector3 GetPositionOffset() const;
    Quaternion GetRotationOffset() const;
    void Advance(float seconds);

    float m_amplitudeGain = 1.0f;
    float m_frequencyGain = 1.0f;
    // Peak movement along each of the camera's axes (units) and about each (degrees).
    Vector3 m_positionAmplitude{0.05f, 0.05f, 0.0f};
    Vector3 m_rotationAmplitude{0.3f, 0.3f, 0.15f};
    // Noise cycles per second at a frequency gain of 1.
    float m_frequency = 1.5f;

private:
    // The noise's time wraps well before single precision loses the wobble's smoothness.
    float m_time = 0.0f;
};

}  // namespace engine
