#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = m_world.Get()) world->Remove(*this);
    m_world.Reset();
    m_bodyIndex = -1;
}

}  // namespace engine
