// A rigid body: makes the collider on its own object move under forces and gravity (dynamic), or
// follow its transform while pushing dynamic bodies and taking part in triggers (kinematic).
// Colliders on child objects count as attached to the body for triggers and callbacks, but only
// the collider on the body's own object is simulated; a body without one simulates nothing.
// Mesh colliders cannot be dynamic: a body on one is kinematic whatever its flag says.
//
// Gravity is the world's (Physics::SetGravity: the ship's down, set by our code), never a
// built-in constant. Disabling the body (or its object) takes it out of the simulation; its
// velocities are kept for when it comes back.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class btRigidBody;

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class RigidBody final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool GetUseGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity);
    float GetMass() const { return m_mass; }
    void SetMass(float mass);
    // Fraction of speed lost per second is 1 - exp(-drag).
    void SetDrag(float drag);
    void SetAngularDrag(float drag);

    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 GetAngularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& velocity);
    // Force and Acceleration act over the next physics step; Impulse and VelocityChange at once.
    // Kinematic bodies ignore all four. Each wakes the body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    void WakeUp();
    void Sleep();
    bool IsSleeping() const;
    // In the simulation now (enabled, on an active object, with a collider on its object).
    bool IsSimulated() const { return m_body != nullptr; }

private:
    friend class PhysicsWorld;
    void Relink();

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    // Kept while out of the simulation.
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    Vector3 m_pendingForce;  // forces added before the body was rebuilt (a shape change, say)
    bool m_sleeping = false;
    bool m_active = false;          // between OnEnable and OnDisable
    btRigidBody* m_body = nullptr;  // owned by the world
};

}  // namespace engine
