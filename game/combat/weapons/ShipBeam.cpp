/*
 * SetUp clears what the last shot left, fills the damage record and registers the beam with the
 * projectile batch. From then on each step has two halves: DoPreUpdate moves the width and the
 * effect delay on and hands out the ray, and DoPostUpdate takes the ray's hits, deals the damage
 * and stretches the display. Both halves share the one damage record, so the effect hints chosen
 * in the first decide how a hit in the second looks and sounds. Disengage only changes the state;
 * the beam goes on casting and damaging while it fades.
 */
#include "game/combat/weapons/ShipBeam.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/weapons/ProjectileEffectScaler.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/frame/IBeamDisplay.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_COMPONENT(ShipBeam);

void ShipBeam::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_widenTime", m_widenTime);
    engine::Field(v, "m_hideTime", m_hideTime);
    engine::Field(v, "m_beamDisplay", m_beamDisplay);
    engine::Field(v, "m_doScaling", m_doScaling);
    engine::Field(v, "m_scaler", m_scaler);
    engine::Field(v, "m_doAllDamageOnFirstHit", m_doAllDamageOnFirstHit);
    engine::Field(v, "m_spawnExplosionOnFirstHit", m_spawnExplosionOnFirstHit);
    engine::Field(v, "m_hitExplosion", m_hitExplosion);
    engine::Field(v, "m_maxBeamLength", m_maxBeamLength);
}

void ShipBeam::SetUp(const WeaponDefinition& wd, float damageMultiplier, DamageTeam damageTeam,
                     CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget) {
    (void)fromTarget;
    m_damageMultiplier = damageMultiplier;
    // Kept as a pointer and read on later steps, so the definition must outlive the beam's use of
    // it.
    m_weaponDefinition = &wd;
    if (m_doScaling)
        if (ProjectileEffectScaler* scaler = m_scaler.Get()) scaler->SetEffectScale(powerScaleNormalised);
    m_damageInformation = DamageInformation{};
    m_damageInformation.m_damageType = DamageType::InitialDoSplash;
    m_damageInformation.m_damageSource = DamageSource::ShipWeaponStandard;
    m_damageInformation.m_splashSize = c_splashSize;
    // Only a starting value: DoPostUpdate works the damage out again before each ray is applied.
    m_damageInformation.m_maxDamage = wd.GetDamage() * damageMultiplier * static_cast<float>(engine::Time::DeltaTime());
    m_damageInformation.m_minDamage = 0.0f;
    m_damageInformation.m_damageTeam = damageTeam;
    m_damageInformation.m_effectHintType = wd.GetEffectHintType();
    m_damageInformation.m_fromCharacter = fromCharacter;
    m_damageInformation.m_shieldMultiplier = wd.GetDamageMultiplierShield();
    m_damageInformation.m_hullMultiplier = wd.GetDamageMultiplierHull();
    m_damageInformation.m_armourMultiplier = wd.GetDamageMultiplierArmour();
    // A pooled beam still holds its last shot's state, so it is reset here: zero scale makes it
    // widen again, and zero delay lets the first hit show its effects.
    m_currentState = State::Normal;
    m_currentScale = 0.0f;
    m_damageFXDelay = 0.0f;
    m_hasHit = false;
    m_rayInformation.m_layerMask = ShipProjectileBatch::LayerMaskFor(damageTeam);
    // Registered last, once the ray mask and the damage record are filled in.
    if (ShipProjectileBatch* batch = ShipProjectileBatch::Instance()) batch->RegisterProjectile(this);
}

void ShipBeam::Disengage() {
    if (m_currentState == State::Normal) m_currentState = State::TurningOff;
}

// When the delay drops below zero, one step may show its impact effect and sound, and a new wait
// of 0.03 to 0.7 seconds is drawn. Hits during the wait still do damage, but without effect or
// sound.
void ShipBeam::RunImpactEffectDelay(float dt) {
    m_damageFXDelay -= dt;
    if (m_damageFXDelay < 0.0f) {
        m_damageFXDelay = engine::SharedRandom::Range(c_minEffectDelay, c_maxEffectDelay);
        m_damageInformation.m_effectHintType =
            m_weaponDefinition ? m_weaponDefinition->GetEffectHintType() : EffectHintType::NoEffect;
        m_damageInformation.m_suppressHitAudio = false;
    } else {
        m_damageInformation.m_effectHintType = EffectHintType::NoEffect;
        m_damageInformation.m_suppressHitAudio = true;
    }
}

const ShipProjectileBatch::RayInformation& ShipBeam::DoPreUpdate() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (m_currentState == State::TurningOff) {
        // Faded out last step: back to the pool; the rest of this step still runs.
        if (m_currentScale <= 0.0f) ReturnToPool();
        // With a hide time of 0.25 and steps of 0.02 a full beam loses 0.08 a step, reaches 0 on
        // the 13th and is returned on the 14th, so the display is given zero width before the beam
        // goes.
        m_currentScale = m_hideTime > 0.0f ? std::max(0.0f, m_currentScale - dt / m_hideTime) : 0.0f;
    } else {
        m_currentScale = m_widenTime > 0.0f ? std::min(1.0f, m_currentScale + dt / m_widenTime) : 1.0f;
    }
    if (ImpactDelayInPreStep()) RunImpactEffectDelay(dt);
    const engine::Transform& transform = GetGameObject().GetTransform();
    m_rayInformation.m_startPos = transform.GetPosition();
    m_rayInformation.m_direction = transform.GetForward();
    m_rayInformation.m_maxLength = m_maxBeamLength;
    return m_rayInformation;
}

// A weapon damage of 60 with a multiplier of 1.5 gives 90. At 0.02 seconds a step that is 1.8 per
// step, while a single-blow beam carries the whole 90 until a ray lands and 0 from then on.
float ShipBeam::DamageThisStep(float dt) const {
    const float damage = m_weaponDefinition ? m_weaponDefinition->GetDamage() * m_damageMultiplier : 0.0f;
    if (m_doAllDamageOnFirstHit) return m_hasHit ? 0.0f : damage;
    return damage * dt;
}

bool ShipBeam::DoRayDamage(std::span<const engine::RaycastHit> hits, int startIndex, int max, engine::Vector3& end,
                           DamageReceiver*& struck) {
    engine::Vector3 hitPoint;
    struck = nullptr;
    const bool hit =
        DamageUtils::DoRaycastDamageExternalFromList(hits, startIndex, max, m_damageInformation, hitPoint, struck);
    const engine::Transform& transform = GetGameObject().GetTransform();
    if (hit) {
        end = hitPoint;
    } else {
        m_damageFXDelay = 0.0f;  // the next hit shows at once
        end = transform.GetPosition() + transform.GetForward() * m_maxBeamLength;
    }
    return hit;
}

void ShipBeam::ExplodeOnFirstHit(const engine::Vector3& at) const {
    if (m_hasHit || !m_doAllDamageOnFirstHit || !m_spawnExplosionOnFirstHit) return;
    if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance())
        effects->DoFxExplosion(static_cast<CommonObjectPoolReferences::ExplosionType>(m_hitExplosion), at, 1.0f);
}

void ShipBeam::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    SetStepDamage(dt);
    engine::Vector3 end;
    DamageReceiver* struck = nullptr;
    if (DoRayDamage(hits, startIndex, max, end, struck)) {
        // Must come before m_hasHit is set, which would suppress the explosion; the step's damage
        // above likewise relies on the old value.
        ExplodeOnFirstHit(end);
        m_hasHit = true;
    }
    if (IBeamDisplay* display = m_beamDisplay.Get())
        display->SetUp(GetGameObject().GetTransform().GetPosition(), end, m_currentScale);
}

// Undoes the registration made in SetUp, so that the batch does not keep a beam that has been
// switched off.
void ShipBeam::OnDisable() {
    if (ShipProjectileBatch* batch = ShipProjectileBatch::InstanceDontFetch()) batch->RemoveProjectile(this);
}

void ShipBeam::ReturnToPool() {
    if (PoolManager* pools = PoolManager::Instance())
        pools->ReturnToPool(&GetGameObject());
    else
        GetGameObject().SetActive(false);
}
