#include "engine/physics/Collider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::~Collider() {
    // Normally the disable took it out of the world already; the world keeps a plain pointer to
    // each collider in it, which must not outlive it.
    if (m_bodyIndex < 0) {
        if (PhysicsWorld* world = m_leftWorld.Get()) world->ForgetLeft();
        return;
    }
    if (PhysicsWorld* world = m_world.Get()) world->Forget(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = m_world.Get()) world->Remove(*this);
    m_world.Reset();
    m_bodyIndex = -1;
}

void Collider::MarkShapeChanged() {
    m_shapeChanged = true;
    // The world's walks read its own note of this, not every collider, every sync.
    if (m_bodyIndex < 0) return;
    if (PhysicsWorld* world = m_world.Get()) world->NoteShapeChanged(*this);
}

void Collider::VisitFields(FieldVisitor& v) { Field(v, "m_isTrigger", m_isTrigger); }

RigidBody* Collider::GetAttachedRigidBody() const {
    for (const GameObject* o = &GetGameObject(); o;) {
        if (RigidBody* body = o->GetComponent<RigidBody>(); body && body->IsEnabled()) return body;
        const Transform* parent = o->GetTransform().GetParent();
        o = parent ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace engine
