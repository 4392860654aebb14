/*
 * Listens to the damage collider from Awake to OnDestroy and turns the first damage event into an
 * explosion and the end of the object. Unsubscribe names the same object and method as Subscribe,
 * so the two must be changed together.
 */
#include "game/combat/asteroids/AntagonisticAsteroidExplode.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/asteroids/AsteroidDamageCollider.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"

VX_REGISTER_COMPONENT(AntagonisticAsteroidExplode);

void AntagonisticAsteroidExplode::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageCollider", m_damageCollider);
}

void AntagonisticAsteroidExplode::Awake() {
    if (AsteroidDamageCollider* collider = m_damageCollider.Get())
        collider->OnDamageCollision.Subscribe(this, &AntagonisticAsteroidExplode::OnDamageCollision);
}

void AntagonisticAsteroidExplode::OnDestroy() {
    if (AsteroidDamageCollider* collider = m_damageCollider.Get())
        collider->OnDamageCollision.Unsubscribe(this, &AntagonisticAsteroidExplode::OnDamageCollision);
}

void AntagonisticAsteroidExplode::OnDamageCollision(const engine::Collision&, DamageReceiver*) {
    if (m_hasExploded) return;
    // Set before the effect and the destruction, so another impact reported for this object
    // returns at the check above instead of exploding a second time.
    m_hasExploded = true;
    if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance())
        effects->DoFxExplosion(CommonObjectPoolReferences::ExplosionType::CrystalAsteroid, GetTransform().GetPosition(),
                               1.0f);
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&GetGameObject());
}
