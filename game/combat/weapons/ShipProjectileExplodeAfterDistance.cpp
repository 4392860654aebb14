/*
 * Flies a shell that carries two sets of damage: the base one, emptied so that its ray merely
 * detects a contact, and a splash dealt when it bursts. SetUp fixes the flight distance, the
 * pre-step works out this step's movement and ray, and the post-step adds that movement to the
 * distance flown and decides between bursting and moving on. The post-step relies on the
 * m_movementDir left by the pre-step of the same step.
 */
#include "game/combat/weapons/ShipProjectileExplodeAfterDistance.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/core/DamageReceiver.h"

VX_REGISTER_COMPONENT(ShipProjectileExplodeAfterDistance);

void ShipProjectileExplodeAfterDistance::VisitFields(engine::FieldVisitor& v) {
    ShipProjectile::VisitFields(v);
    engine::Field(v, "m_doHitEffect", m_doHitEffect);
    engine::Field(v, "m_hitEffectType", m_hitEffectType);
    engine::Field(v, "m_effectScale", m_effectScale);
    engine::Field(v, "m_splashSize", m_splashSize);
}

void ShipProjectileExplodeAfterDistance::SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos,
                                               const engine::Vector3& direction,
                                               const engine::Vector3& inheritedVelocity, float damageMultiplier,
                                               DamageTeam damageTeam, CharacterAvatar* fromCharacter,
                                               float powerScaleNormalised, TargetIdentifier* fromTarget,
                                               float targetDistance) {
    ShipProjectile::SetUp(wd, startPos, direction, inheritedVelocity, damageMultiplier, damageTeam, fromCharacter,
                          powerScaleNormalised, fromTarget, targetDistance);
    m_distSoFar = 0.0f;
    // A distance of 500 becomes something from 480 to 520, so shells fired together do not burst
    // at one depth. A distance of 0 stays 0 and bursts on the first step that moves.
    m_targetDistance = targetDistance * engine::SharedRandom::Range(0.96f, 1.04f);
    m_splashDamageInformation = DamageInformation{};
    m_splashDamageInformation.m_damageType = DamageType::DirectOnly;
    m_splashDamageInformation.m_damageSource = DamageSource::ShipWeaponStandard;
    m_splashDamageInformation.m_damageTeam = damageTeam;
    m_splashDamageInformation.m_splashSize = m_splashSize;
    // The burst is tuned per weapon, so the firer's multiplier stays out of it.
    m_splashDamageInformation.m_maxDamage = wd.GetDamage();
    m_splashDamageInformation.m_minDamage = wd.GetDamage();
    m_splashDamageInformation.m_effectHintType = EffectHintType::NoEffect;
    m_splashDamageInformation.m_fromCharacter = fromCharacter;
    m_splashDamageInformation.SetLooseDistance();
    // Has to follow the base SetUp, which fills in these amounts. The rest of the structure stays,
    // because Burst still reads the team from it.
    m_damageInformation.m_maxDamage = 0.0f;
    m_damageInformation.m_minDamage = 0.0f;
}

const ShipProjectileBatch::RayInformation& ShipProjectileExplodeAfterDistance::DoPreUpdate() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    const float speed = m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f;
    m_movementDir = GetGameObject().GetTransform().GetForward() * (speed * dt) + m_inheritedVelocity * dt;
    // The ray starts half a step back and is one and a half steps long. Flying straight ahead with
    // no inherited velocity, a shell at z = 20 with a step of 10 casts from 15 to 30, where the
    // step will end.
    m_rayInformation.m_startPos = GetGameObject().GetTransform().GetPosition() - m_movementDir * 0.5f;
    m_rayInformation.m_maxLength = 1.5f * m_movementDir.Magnitude();
    m_rayInformation.m_direction = m_direction;
    return m_rayInformation;
}

void ShipProjectileExplodeAfterDistance::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex,
                                                      int max) {
    engine::Vector3 hitPoint;
    DamageReceiver* receiver = nullptr;
    const bool hit =
        DamageUtils::DoRaycastDamageExternalFromList(hits, startIndex, max, m_damageInformation, hitPoint, receiver);
    // The step is counted before it is flown, so the burst happens at the last position within the
    // distance. With steps of 10 and a distance of 95, the tenth step makes 100 and the shell
    // bursts at 90.
    m_distSoFar += m_movementDir.Magnitude();
    if (hit || m_distSoFar > m_targetDistance) {
        Burst();
        ReturnToPool();
        return;
    }
    engine::Transform& transform = GetGameObject().GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + m_movementDir);
    m_currentTime += static_cast<float>(engine::Time::DeltaTime());
    const float speed = m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f;
    // A second limit for shells whose target distance is longer than the flight allows: at speed
    // 160 it ends after 7.5 s, with no burst.
    if (speed > 0.0f && m_currentTime > c_maxFlightDistance / speed) ReturnToPool();
}

void ShipProjectileExplodeAfterDistance::Burst() {
    // Without its effect the shell bursts harmlessly.
    if (!m_doHitEffect) return;
    const engine::Vector3 at = GetGameObject().GetTransform().GetPosition();
    // Without the effects instance just the visual is lost; the splash below is still dealt.
    if (CommonObjectPoolReferences* fx = CommonObjectPoolReferences::InstanceDontFetch())
        fx->DoFxExplosion(m_hitEffectType, at, m_effectScale);
    DamageSphere::DoSphereDamagePrimary(at, m_splashDamageInformation, 1.0f, nullptr,
                                        ShipProjectileBatch::LayerMaskFor(m_damageInformation.m_damageTeam));
}
