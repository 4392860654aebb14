/*
 * Flies a shell along a straight axis while two child nodes spin and lift its visual, and ends the
 * flight in a burst. SetUp swaps the base class's damage for a splash and puts the nodes back to
 * their start. The base pre-step supplies the ray and m_movementDir; the post-step then either
 * bursts on a contact or moves, spins, lifts and ages the shell. Running out of flight time also
 * bursts it, with a sphere of damage around the visual.
 */
#include "game/combat/weapons/ShipProjectileCurved.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/core/DamageReceiver.h"

VX_REGISTER_COMPONENT(ShipProjectileCurved);

void ShipProjectileCurved::VisitFields(engine::FieldVisitor& v) {
    ShipProjectile::VisitFields(v);
    engine::Field(v, "m_rotateSpeed", m_rotateSpeed);
    engine::Field(v, "m_upSpeed", m_upSpeed);
    engine::Field(v, "m_maxUpMovement", m_maxUpMovement);
    engine::Field(v, "m_rotateTransform", m_rotateTransform);
    engine::Field(v, "m_offsetTransform", m_offsetTransform);
    engine::Field(v, "m_hitEffect", m_hitEffect);
}

void ShipProjectileCurved::SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos,
                                 const engine::Vector3& direction, const engine::Vector3& inheritedVelocity,
                                 float damageMultiplier, DamageTeam damageTeam, CharacterAvatar* fromCharacter,
                                 float powerScaleNormalised, TargetIdentifier* fromTarget, float targetDistance) {
    ShipProjectile::SetUp(wd, startPos, direction, inheritedVelocity, damageMultiplier, damageTeam, fromCharacter,
                          powerScaleNormalised, fromTarget, targetDistance);
    // A shell's splash is its whole harm; the weapon's armour multipliers do not apply to it.
    DamageInformation di;
    // Built from an empty structure after the base SetUp, so no amount set there remains. A weapon
    // damage of 10 with a multiplier of 1.5 gives at most 15.
    di.m_damageType = DamageType::InitialDoSplash;
    di.m_damageSource = DamageSource::ShipWeaponStandard;
    di.m_damageTeam = damageTeam;
    di.m_splashSize = c_splashSize;
    di.m_maxDamage = wd.GetDamage() * damageMultiplier;
    di.m_minDamage = 0.0f;
    di.m_fromCharacter = fromCharacter;
    m_damageInformation = di;
    // The node and m_upMovement have to be reset together. A pooled shell with only one of them
    // reset would start off its axis or rise by the wrong amount.
    if (engine::Transform* offset = m_offsetTransform.Get()) offset->SetLocalPosition({});
    if (engine::Transform* spin = m_rotateTransform.Get())
        spin->SetLocalRotation(
            engine::Quaternion::AngleAxis(engine::SharedRandom::Range(0.0f, 360.0f), engine::Vector3::Forward));
    m_upMovement = 0.0f;
}

void ShipProjectileCurved::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    engine::Vector3 hitPoint;
    DamageReceiver* receiver = nullptr;
    // A contact ends the step before the shell moves. The effect must come before the return to
    // the pool, as it reads the object's position.
    if (DamageUtils::DoRaycastDamageExternalFromList(hits, startIndex, max, m_damageInformation, hitPoint, receiver)) {
        Explode();
        ReturnToPool();
        return;
    }
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    engine::Transform& transform = GetGameObject().GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + m_movementDir);
    if (engine::Transform* spin = m_rotateTransform.Get())
        spin->SetLocalRotation(spin->GetLocalRotation() *
                               engine::Quaternion::AngleAxis(m_rotateSpeed * dt, engine::Vector3::Forward));
    // The limit is tested before the rise is added, so the last step may pass it by less than one
    // rise. With the defaults and steps of 1/16 s the rise is 0.125, and 24 steps reach 3.0
    // exactly.
    if (engine::Transform* offset = m_offsetTransform.Get(); offset && m_upMovement < m_maxUpMovement) {
        const float rise = m_upSpeed * dt;
        offset->SetLocalPosition(offset->GetLocalPosition() + engine::Vector3{0.0f, rise, 0.0f});
        m_upMovement += rise;
    }
    m_currentTime += dt;
    const float speed = m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f;
    // At speed 100 the shell lives 250 / 100 = 2.5 s. The test for a speed above 0 guards the
    // division, and without speed there is no timed burst.
    if (speed > 0.0f && m_currentTime > c_burstDistance / speed) {
        engine::Transform* offset = m_offsetTransform.Get();
        const engine::Vector3 at = offset ? offset->GetPosition() : transform.GetPosition();
        // With no DamageUtils instance the splash is still dealt, directly and on all damage
        // layers.
        if (DamageUtils* utils = DamageUtils::InstanceDontFetch())
            utils->DoSphereDamageSecondary(at, m_damageInformation, 1.0f, nullptr);
        else
            DamageSphere::DoSphereDamageSecondary(at, m_damageInformation, 1.0f, nullptr,
                                                  DamageLayers::Get().m_damageLayersAll);
        Explode();
        ReturnToPool();
    }
}

void ShipProjectileCurved::Explode() {
    if (CommonObjectPoolReferences* fx = CommonObjectPoolReferences::InstanceDontFetch())
        fx->DoFxExplosion(m_hitEffect, GetGameObject().GetTransform().GetPosition(), 1.0f);
}
