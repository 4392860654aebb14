/*
 * Passes a damage event on to the crew services as a fire at the matching point inside the ship.
 * The collider's event is held from Awake to OnDestroy. No flag limits it to one event, so each
 * hull impact reported asks for its own fire.
 */
#include "game/combat/asteroids/AntagonisticAsteroidStartFire.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/asteroids/AsteroidDamageCollider.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/StationCrewServices.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(AntagonisticAsteroidStartFire);

void AntagonisticAsteroidStartFire::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageCollider", m_damageCollider);
}

void AntagonisticAsteroidStartFire::Awake() {
    if (AsteroidDamageCollider* collider = m_damageCollider.Get())
        collider->OnDamageCollision.Subscribe(this, &AntagonisticAsteroidStartFire::OnDamageCollision);
}

void AntagonisticAsteroidStartFire::OnDestroy() {
    if (AsteroidDamageCollider* collider = m_damageCollider.Get())
        collider->OnDamageCollision.Unsubscribe(this, &AntagonisticAsteroidStartFire::OnDamageCollision);
}

void AntagonisticAsteroidStartFire::OnDamageCollision(const engine::Collision&, DamageReceiver* receiver) {
    // A shield hit must be dropped here, because a shield receiver may also sit beneath a
    // ShipSystems and would pass the next check.
    if (!receiver || dynamic_cast<ShipShieldDamageable*>(receiver)) return;
    const ShipSystems* ship = receiver->GetGameObject().GetComponentInParent<ShipSystems>();
    if (!ship) return;
    // The impact is taken as the asteroid's own position, not a contact point, and is converted
    // from world space because the fire belongs on the ship's navigation mesh.
    const engine::Vector3 local = PositionConverter::WorldToNavMeshPoint(GetTransform().GetPosition());
    StationCrewServices::Find().SpawnFire(ship, local);
}
