// One breakaway debris piece: it takes a broken-off part under itself and drifts away from the
// point the part was pushed from, spinning, carrying the ship's velocity, until its lifetime ends
// (shrinking away at the end when asked) and it is destroyed with the part. Until the flight
// physics carries debris it moves itself, free of gravity and collisions.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/ship/hull/HullArmourPlatingDestroyable.h"

class DetachableDestroyableObject : public engine::Component, public IDetachableDebris {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Only the first call acts.
    void DoDetach(engine::Transform& part, const engine::Vector3& centreLocal, const engine::Transform* fromPoint,
                  const engine::Vector3& inheritVelocity, float detachVelocityMultiplier) override;
    bool HasDetached() const { return m_hasDetached; }
    const engine::Vector3& GetVelocity() const { return m_velocity; }
    // Drawn when it detached, between the two lifetimes.
    float GetLifetime() const { return m_lifetime; }

    float m_detachVelocity = 5.0f;
    // Radians per second at most, about a random axis (capped as a rigid body caps its spin).
    float m_detachAngularVelocity = 25.0f;
    float m_lifetimeMin = 0.0f;
    float m_lifetimeMax = 0.0f;
    bool m_doScaleAtEnd = false;
    std::string m_destroyAudioEvent = "HULL_SECTION_DESTROY";
    bool m_hasDetached = false;

private:
    engine::Vector3 m_velocity;
    engine::Vector3 m_angularVelocity;
    engine::Vector3 m_startScale{1.0f, 1.0f, 1.0f};
    float m_lifetime = 0.0f;
    float m_age = 0.0f;
    bool m_destroying = false;
};
