/*
 * Drives a grenade from throw to removal with one timer and three flags. Throw places the body and
 * pushes it; Step then applies gravity by hand and waits for a collision to set m_hitSomething.
 * From there the timer counts the fuse, restarts at the explosion and counts the removal delay.
 * The effect itself is left to the detonation component, which receives the team given to Throw.
 */
#include "game/crew/combat/OnBoardGrenade.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"
#include "game/crew/combat/IOnBoardGrenadeDetonation.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/ship/interaction/ShipLooseItem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(OnBoardGrenade);

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void OnBoardGrenade::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_undetonedHierarchy", m_undetonedHierarchy);
    engine::Field(v, "m_fuseHierarchy", m_fuseHierarchy);
    engine::Field(v, "m_detonedHierarchy", m_detonedHierarchy);
    engine::Field(v, "m_rigidbody", m_rigidbody);
    engine::Field(v, "m_fuse", m_fuse);
    engine::Field(v, "m_removeDelay", m_removeDelay);
    engine::Field(v, "m_damageToLayers", m_damageToLayers);
    engine::Field(v, "m_detonationLogic", m_detonationLogic);
    engine::Field(v, "m_looseItem", m_looseItem);
}

void OnBoardGrenade::Awake() {
    Show(m_undetonedHierarchy, true);
    Show(m_detonedHierarchy, false);
}

void OnBoardGrenade::Throw(DamageTeam team, const engine::Vector3& startPosition, const engine::Vector3& throwForce) {
    m_team = team;
    GetGameObject().GetTransform().SetPosition(startPosition);
    if (engine::RigidBody* body = m_rigidbody.Get()) body->AddForce(throwForce);
}

void OnBoardGrenade::Update() { Step(static_cast<float>(engine::Time::DeltaTime())); }

void OnBoardGrenade::Step(float dt) {
    if (engine::GameObject* detonated = m_detonedHierarchy.Get())
        detonated->GetTransform().SetLocalRotation(engine::Quaternion::Identity);

    const ShipLooseItem* loose = m_looseItem.Get();
    engine::RigidBody* body = m_rigidbody.Get();
    // Gravity pulls while the item is still attached to the ship and its room is not breached. An
    // unknown room or atmosphere counts as not breached, so the grenade still falls there.
    if (loose && body && !loose->IsDetachedFromShip()) {
        const ShipRoomArea* room = loose->GetRoomArea();
        const ShipRoomAtmosphere* air = room ? room->GetAtmosphere() : nullptr;
        if (!air || !air->IsBreached()) {
            const ShipSystems* ship = PositionConverter::GetShipSystems();
            // Down follows the ship's own tilt, with the world's up as the fallback when there is
            // no ship.
            const engine::Vector3 up = ship ? ship->GetBaseTransform().GetUp() : engine::Vector3::Up;
            body->AddForce(up * -c_gravity);
            if (m_hitSomething) {
                const engine::Vector3 v = body->GetVelocity();
                // After the impact the grenade loses a share of its speed per step: a dt of 0.02
                // takes away 10 percent. The clamp makes steps of 0.2 or longer stop it dead
                // instead of reversing it.
                body->SetVelocity(v - v * engine::Mathf::Clamp01(dt * 5.0f));
            }
        }
    }
    if (!m_hitSomething) return;

    m_timer += dt;
    if (!m_didExplode && m_timer >= m_fuse) {
        // Restarting the timer makes the removal delay run from the explosion. With the defaults
        // of 2 and 2 the object goes about 4 seconds after the impact; a delay of zero removes it
        // in this same step.
        m_timer = 0.0f;
        m_didExplode = true;
        Show(m_undetonedHierarchy, false);
        Show(m_detonedHierarchy, true);
        if (IOnBoardGrenadeDetonation* logic = m_detonationLogic.Get()) logic->Detonate(m_team);
    }
    if (m_didExplode && m_timer >= m_removeDelay && !m_destroyRequested) {
        // Keeps a later Step from asking for the destruction a second time.
        m_destroyRequested = true;
        engine::Runtime::Current().Destroy(&GetGameObject());
    }
}

void OnBoardGrenade::OnCollisionEnter(const engine::Collision&) { NotifyHitSomething(); }

void OnBoardGrenade::NotifyHitSomething() {
    // Later bounces change nothing, so they cannot restart the fuse.
    if (m_hitSomething) return;
    Show(m_fuseHierarchy, true);
    m_hitSomething = true;
}
