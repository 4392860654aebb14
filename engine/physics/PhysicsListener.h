// What a component implements (besides Component) to hear about triggers and collisions of the
// colliders on its object, or of colliders attached to its object's rigid body. Calls arrive in
// the physics step of each fixed step; a disabled component still hears them, as does one whose
// object is being torn down (the exits due when a collider goes). `other` is valid for the call.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class RigidBody;

// A new touch between a moving rigid body and another collider (never a trigger).
struct Collision {
    Handle<Collider> collider;    // the other side's collider
    Handle<RigidBody> rigidBody;  // the other side's body, empty for a static collider
    Vector3 point;                // a contact point in world space
    Vector3 normal;               // pointing from the other side towards this one
    Vector3 relativeVelocity;     // this side's velocity minus the other side's

    Collider* GetCollider() const { return collider.Get(); }
};

class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void OnTriggerEnter(Collider& other) {}
    // Stays go to every pair every step, and most listeners leave this call alone: the first stay
    // that reaches this default marks the listener, and the world sends it no more. So an
    // override must not call this one.
    virtual void OnTriggerStay(Collider& other) { m_hearsTriggerStays = false; }
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}

    // False once a stay has shown that this listener does nothing with it.
    bool HearsTriggerStays() const { return m_hearsTriggerStays; }

private:
    bool m_hearsTriggerStays = true;
};

}  // namespace engine
