/*
 * Connects the component to a Bullet body that the physics world owns. While m_body is null, the
 * velocities and the sleep flag live in the members; once it is set, they are read from and
 * written to Bullet. Settings that need a rebuild go through Relink, and the setters first copy a
 * dynamic body's velocities into the members so that the motion is not lost with the old body.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

VX_REGISTER_COMPONENT(RigidBody);

namespace {
btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
}  // namespace

void RigidBody::VisitFields(FieldVisitor& v) {
    Field(v, "m_mass", m_mass);
    Field(v, "m_drag", m_drag);
    Field(v, "m_angularDrag", m_angularDrag);
    Field(v, "m_isKinematic", m_isKinematic);
    Field(v, "m_useGravity", m_useGravity);
}

void RigidBody::OnEnable() {
    // Set before the world is called, so its Relink runs against the new state; OnDisable keeps
    // the same order.
    m_active = true;
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->Relink(*this);
}

void RigidBody::OnDisable() {
    m_active = false;
    if (PhysicsWorld* world = PhysicsWorld::TryGet()) world->Relink(*this);
}

// Settings that Bullet fixes at construction take effect by rebuilding the body.
void RigidBody::Relink() {
    // While disabled, setters only record their values; OnEnable relinks with them later.
    if (!m_active) return;
    if (PhysicsWorld* world = PhysicsWorld::TryGet()) world->Relink(*this);
}

void RigidBody::SetIsKinematic(bool kinematic) {
    if (kinematic == m_isKinematic) return;
    // Must come before the flag changes: the test asks whether the existing body was dynamic. A
    // kinematic one follows its transform, so its velocity is not kept.
    if (m_body && !m_isKinematic) {
        m_velocity = FromBt(m_body->getLinearVelocity());
        m_angularVelocity = FromBt(m_body->getAngularVelocity());
    }
    m_isKinematic = kinematic;
    Relink();
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (useGravity == m_useGravity) return;
    if (m_body && !m_isKinematic) {
        m_velocity = FromBt(m_body->getLinearVelocity());
        m_angularVelocity = FromBt(m_body->getAngularVelocity());
    }
    m_useGravity = useGravity;
    Relink();
}

// Unlike the two setters above, this has no check for an unchanged value, so every call on an
// active body relinks it.
void RigidBody::SetMass(float mass) {
    m_mass = mass;
    if (m_body && !m_isKinematic) {
        m_velocity = FromBt(m_body->getLinearVelocity());
        m_angularVelocity = FromBt(m_body->getAngularVelocity());
    }
    Relink();
}

void RigidBody::SetDrag(float drag) {
    m_drag = drag;
    // Bullet scales speed by (1 - damping)^dt, so this gives exp(-drag * t): drag 1 loses about
    // 63% in one second. A negative drag counts as 0. setDamping takes both values, so the angular
    // one is passed back unchanged.
    if (m_body) m_body->setDamping(1.0f - std::exp(-std::max(m_drag, 0.0f)), m_body->getAngularDamping());
}

void RigidBody::SetAngularDrag(float drag) {
    m_angularDrag = drag;
    if (m_body) m_body->setDamping(m_body->getLinearDamping(), 1.0f - std::exp(-std::max(m_angularDrag, 0.0f)));
}

Vector3 RigidBody::GetVelocity() const { return m_body ? FromBt(m_body->getLinearVelocity()) : m_velocity; }

void RigidBody::SetVelocity(const Vector3& velocity) {
    if (!m_body) {
        m_velocity = velocity;
        return;
    }
    if (m_isKinematic) return;  // follows its transform
    m_body->setLinearVelocity(ToBt(velocity));
    // Bullet does not move a sleeping body, so a new velocity would have no effect without waking
    // it.
    m_body->activate(true);
}

Vector3 RigidBody::GetAngularVelocity() const {
    return m_body ? FromBt(m_body->getAngularVelocity()) : m_angularVelocity;
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
    if (!m_body) {
        m_angularVelocity = velocity;
        return;
    }
    if (m_isKinematic) return;
    m_body->setAngularVelocity(ToBt(velocity));
    m_body->activate(true);
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    // Without a body the force is dropped, not stored. An inverse mass of 0 means an immovable
    // body in Bullet, and would also be a division by zero below.
    if (!m_body || m_isKinematic || m_body->getInvMass() == 0) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            m_body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Dividing by the inverse mass multiplies by the mass: at mass 4, an acceleration of 3
            // becomes a force of 12, which Bullet turns back into 3.
            m_body->applyCentralForce(f / m_body->getInvMass());
            break;
        case ForceMode::Impulse:
            m_body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            m_body->setLinearVelocity(m_body->getLinearVelocity() + f);
            break;
    }
    m_body->activate(true);
}

void RigidBody::WakeUp() {
    if (!m_body) {
        m_sleeping = false;
        return;
    }
    if (!m_isKinematic) m_body->activate(true);
}

void RigidBody::Sleep() {
    if (!m_body) {
        m_sleeping = true;
        // Clears the kept velocities too, so none is left over from before the sleep.
        m_velocity = m_angularVelocity = Vector3();
        return;
    }
    if (m_isKinematic) return;
    m_body->setLinearVelocity(btVector3(0, 0, 0));
    m_body->setAngularVelocity(btVector3(0, 0, 0));
    // Drops forces gathered since the last step, which would otherwise still be there when the
    // body wakes.
    m_body->clearForces();
    m_body->setActivationState(ISLAND_SLEEPING);
}

bool RigidBody::IsSleeping() const {
    if (!m_body) return m_sleeping;
    return m_body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
