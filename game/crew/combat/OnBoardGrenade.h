// A thrown grenade: a physics body pulled by the ship's gravity that arms on its first impact,
// then, after its fuse, shows its detonated look and runs its detonation; its object goes a
// while later. A grenade that never touches anything never goes off.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/RigidBody.h"
#include "game/frame/core/DamageInformation.h"

class IOnBoardGrenadeDetonation;
class ShipLooseItem;
namespace engine {
class RigidBody;
}

class OnBoardGrenade : public engine::Component, public engine::PhysicsListener {
public:
    static constexpr float c_gravity = 9.8f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Throw(DamageTeam team, const engine::Vector3& startPosition, const engine::Vector3& throwForce);
    // One frame of dt.
    void Step(float dt);
    // The first impact.
    void NotifyHitSomething();
    bool HasHitSomething() const { return m_hitSomething; }
    bool DidExplode() const { return m_didExplode; }

    engine::Handle<engine::GameObject> m_undetonedHierarchy;
    engine::Handle<engine::GameObject> m_fuseHierarchy;
    engine::Handle<engine::GameObject> m_detonedHierarchy;
    engine::Handle<engine::RigidBody> m_rigidbody;
    float m_fuse = 2.0f;
    float m_removeDelay = 2.0f;
    int32_t m_damageToLayers = ~0;
    engine::Handle<IOnBoardGrenadeDetonation> m_detonationLogic;
    engine::Handle<ShipLooseItem> m_looseItem;
    bool m_didExplode = false;
    bool m_hitSomething = false;
    float m_timer = 0.0f;
    DamageTeam m_team = DamageTeam::All;

private:
    bool m_destroyRequested = false;
};
